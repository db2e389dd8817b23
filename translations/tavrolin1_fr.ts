<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessiblePlot</name>
    <message>
        <source>Plot: {view}</source>
        <extracomment>What a screen reader calls the plot; {view} the view: &quot;Concentrations&quot;.</extracomment>
        <translation>Graphique : {view}</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>The concentration and temperature data you have entered cannot be plotted as it causes a mathematical overflow error.</source>
        <translation>Les concentrations et la température saisies ne peuvent pas être tracées, car elles provoquent un dépassement de capacité mathématique.</translation>
    </message>
</context>
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>A&amp;dd a gas</source>
        <translation>&amp;Ajouter un gaz</translation>
    </message>
    <message>
        <source>A&amp;mount (M):</source>
        <translation>&amp;Quantité (M) :</translation>
    </message>
    <message>
        <source>0 to 4 mol/L</source>
        <translation>0 à 4 mol/L</translation>
    </message>
    <message>
        <source>&amp;Remove a gas</source>
        <translation>&amp;Retirer un gaz</translation>
    </message>
    <message>
        <source>0 to 4 mol/L, no more than there is</source>
        <translation>0 à 4 mol/L, pas plus qu’il n’y en a</translation>
    </message>
    <message>
        <source>New &amp;temperature</source>
        <translation>Nouvelle &amp;température</translation>
    </message>
    <message>
        <source>Te&amp;mperature (°C):</source>
        <translation>Tem&amp;pérature (°C) :</translation>
    </message>
    <message>
        <source>250 to 450 °C</source>
        <translation>250 à 450 °C</translation>
    </message>
    <message>
        <source>New &amp;volume</source>
        <translation>Nouveau &amp;volume</translation>
    </message>
    <message>
        <source>&amp;Factor (volume ×):</source>
        <translation>&amp;Facteur (volume ×) :</translation>
    </message>
    <message>
        <source>0.25 to 4: 0.5 halves the volume, 2 doubles it</source>
        <translation>0,25 à 4 : 0,5 divise le volume par deux, 2 le double</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>&amp;Gaz :</translation>
    </message>
    <message>
        <source>After this run, change the vessel:</source>
        <translation>Après cet essai, modifier le récipient :</translation>
    </message>
    <message>
        <source>&amp;Label iodine</source>
        <translation>&amp;Marquer l’iode</translation>
    </message>
    <message>
        <source>&amp;Share labelled:</source>
        <translation>Part marq&amp;uée :</translation>
    </message>
    <message>
        <source>above 0, at most 1: the share of the iodine atoms now in I2; once</source>
        <translation>plus de 0, au plus 1 : la part des atomes d’iode présents dans I2 ; une fois</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Close and discard this experiment of {runs} runs?</source>
        <translation>Fermer et abandonner cette expérience de {runs} essais ?</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Garder ouvert</translation>
    </message>
</context>
<context>
    <name>ComparisonControl</name>
    <message>
        <source>The comparison is cleared.</source>
        <translation>La comparaison est vidée.</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>Garder pour comparer</translation>
    </message>
    <message>
        <source>Clear Comparison</source>
        <translation>Vider la comparaison</translation>
    </message>
    <message>
        <source>{run} is kept for comparison ({count} of {most}); the next runs are drawn in front of it.</source>
        <translation>{run} est gardé pour comparer ({count} sur {most}) ; les essais suivants sont tracés devant.</translation>
    </message>
    <message>
        <source>{run} is kept already.</source>
        <translation>{run} est déjà gardé.</translation>
    </message>
    <message>
        <source>A comparison holds at most {most} runs; Clear Comparison makes room.</source>
        <translation>Une comparaison contient au plus {most} essais ; « Vider la comparaison » fait de la place.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>The amount of Hydrogen to add must be between 0 and 4</source>
        <translation>La quantité de dihydrogène à ajouter doit être comprise entre 0 et 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen to remove must be between 0 and 4</source>
        <translation>La quantité de dihydrogène à retirer doit être comprise entre 0 et 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration after the change must be between 0 and 4</source>
        <translation>La concentration de dihydrogène après la modification doit être comprise entre 0 et 4</translation>
    </message>
    <message>
        <source>The amount of Iodine to add must be between 0 and 4</source>
        <translation>La quantité de diiode à ajouter doit être comprise entre 0 et 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>The amount of Iodine to remove must be between 0 and 4</source>
        <translation>La quantité de diiode à retirer doit être comprise entre 0 et 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration after the change must be between 0 and 4</source>
        <translation>La concentration de diiode après la modification doit être comprise entre 0 et 4</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to add must be between 0 and 4</source>
        <translation>La quantité d’iodure d’hydrogène à ajouter doit être comprise entre 0 et 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to remove must be between 0 and 4</source>
        <translation>La quantité d’iodure d’hydrogène à retirer doit être comprise entre 0 et 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration after the change must be between 0 and 4</source>
        <translation>La concentration d’iodure d’hydrogène après la modification doit être comprise entre 0 et 4</translation>
    </message>
    <message>
        <source>The volume factor must be between 0.25 and 4</source>
        <translation>Le facteur de volume doit être compris entre 0,25 et 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration must be between 1 and 0.0</source>
        <translation>La concentration de dihydrogène doit être comprise entre 1 et 0,0 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration must be between 1 and 0.0</source>
        <translation>La concentration de diiode doit être comprise entre 1 et 0,0 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration must be between 2 and 0.0</source>
        <translation>La concentration d’iodure d’hydrogène doit être comprise entre 2 et 0,0 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present</source>
        <translation>Sans iodure d’hydrogène, il faut à la fois du dihydrogène et du diiode</translation>
    </message>
    <message>
        <source>Temperature must be between 250 and 450 degrees C.</source>
        <translation>La température doit être comprise entre 250 et 450 °C.</translation>
    </message>
    <message>
        <source>The share of iodine to label must be above 0 and at most 1</source>
        <translation>La part d’iode à marquer doit être supérieure à 0 et au plus 1</translation>
    </message>
    <message>
        <source>There is no Iodine to label</source>
        <translation>Il n’y a pas d’iode à marquer</translation>
    </message>
    <message>
        <source>Iodine is labelled only once in an experiment</source>
        <translation>L’iode n’est marqué qu’une fois par expérience</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>ExperimentControl</name>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>With 1-second steps the runs end elsewhere, and these changes cannot be made there; they are left out: {changes}</source>
        <translation>Avec des pas de 1 seconde, les exécutions finissent ailleurs, et ces changements ne peuvent pas y être faits ; ils sont omis : {changes}</translation>
    </message>
    <message>
        <source>Change the vessel and run another twenty hours</source>
        <translation>Modifier le récipient et simuler vingt heures de plus</translation>
    </message>
    <message>
        <source>An experiment holds at most {changes} changes.</source>
        <translation>Une expérience comporte au plus {changes} changements.</translation>
    </message>
    <message>
        <source>The change {change} is undone.</source>
        <translation>La modification {change} est annulée.</translation>
    </message>
    <message>
        <source>Back to the experiment before its last change</source>
        <translation>Revenir à l’expérience avant sa dernière modification</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The run is on; pause it to read its steps</source>
        <translation>L’essai est en cours ; mettez-le en pause pour lire ses étapes</translation>
    </message>
    <message>
        <source>Use the arrow keys to read the steps</source>
        <translation>Utilisez les flèches pour lire les étapes</translation>
    </message>
    <message>
        <source>The table and the description fill when the run is paused or has ended.</source>
        <translation>Le tableau et la description se remplissent quand l’essai est en pause ou terminé.</translation>
    </message>
    <message>
        <source>A link that sets up this experiment</source>
        <translation>Un lien qui prépare cette expérience</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Link to this experiment</source>
        <translation>Lien vers cette expérience</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Values of the run</source>
        <translation>Valeurs de l’essai</translation>
    </message>
    <message>
        <source>Run 20 more hours</source>
        <translation>20 heures de plus</translation>
    </message>
    <message>
        <source>Part of the link could not be used and was left out: </source>
        <translation>Une partie du lien n’a pas pu être utilisée et a été ignorée : </translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Lien copié.</translation>
    </message>
    <message>
        <source>Select the link and copy it.</source>
        <translation>Sélectionnez le lien et copiez-le.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The curves can be heard once the run is paused or has ended.</source>
        <translation>On peut écouter les courbes dès que l’essai est en pause ou terminé.</translation>
    </message>
    <message>
        <source>Listening to {gas}: higher for more, a click each hour.</source>
        <translation>Écoute de {gas} : plus aigu pour plus, un clic par heure.</translation>
    </message>
    <message>
        <source>The picture could not be copied: </source>
        <translation>L’image n’a pas pu être copiée : </translation>
    </message>
    <message>
        <source>The 80-bit arithmetic cannot be set up here.</source>
        <translation>L’arithmétique sur 80 bits ne peut pas être mise en place ici.</translation>
    </message>
    <message>
        <source>Concentrations of H2, I2 and HI over twenty hours</source>
        <translation>Concentrations de H2, I2 et HI sur vingt heures</translation>
    </message>
    <message>
        <source>Forward and reverse rates over twenty hours</source>
        <translation>Vitesses directe et inverse sur vingt heures</translation>
    </message>
    <message>
        <source>log10 Q and log10 K over twenty hours</source>
        <translation>log10 Q et log10 K sur vingt heures</translation>
    </message>
    <message>
        <source>Next from the link: {change}</source>
        <translation>Suivant d’après le lien : {change}</translation>
    </message>
    <message>
        <source>Listen to a curve; the arrow keys choose the gas</source>
        <translation>Écouter une courbe ; les flèches choisissent le gaz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Share of the labelled iodine in HI, beside full mixing</source>
        <translation>Part de l’iode marqué dans HI, à côté du mélange complet</translation>
    </message>
    <message>
        <source>Molecules of H2, I2 and HI in the vessel, beside their concentrations</source>
        <translation>Molécules de H2, I2 et HI dans le récipient, à côté de leurs concentrations</translation>
    </message>
</context>
<context>
    <name>PlotViewChoice</name>
    <message>
        <source>Rates</source>
        <extracomment>The view of the forward and reverse reaction rates.</extracomment>
        <translation>Vitesses</translation>
    </message>
    <message>
        <source>Q and K</source>
        <translation>Q et K</translation>
    </message>
    <message>
        <source>Concentrations</source>
        <translation>Concentrations</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Next View</source>
        <translation>Affichage suivant</translation>
    </message>
    <message>
        <source>Labelled Iodine</source>
        <extracomment>The view of the labelled iodine atoms&apos; share in HI.</extracomment>
        <translation>Iode marqué</translation>
    </message>
    <message>
        <source>Molecules</source>
        <extracomment>The view of the molecules in the vessel beside the concentrations.</extracomment>
        <translation>Molécules</translation>
    </message>
</context>
<context>
    <name>PlotWords</name>
    <message>
        <source>{species} rises from {start} to {end} mol/L</source>
        <translation>{species} augmente de {start} à {end} mol/L</translation>
    </message>
    <message>
        <source>{species} falls from {start} to {end} mol/L</source>
        <translation>{species} diminue de {start} à {end} mol/L</translation>
    </message>
    <message>
        <source>{species} stays at {end} mol/L</source>
        <translation>{species} reste à {end} mol/L</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>Ends the sentence of a gas.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>{hours} h {minutes} min</source>
        <translation>{hours} h {minutes} min</translation>
    </message>
    <message>
        <source>{hours} h</source>
        <translation>{hours} h</translation>
    </message>
    <message>
        <source>{minutes} min</source>
        <translation>{minutes} min</translation>
    </message>
    <message>
        <source>Run {run}, from {hour} h at {temperature} °C:</source>
        <extracomment>Leads a run of an experiment: {run} its number, {hour} where it starts on the time axis.</extracomment>
        <translation>Essai {run}, à partir de {hour} h à {temperature} °C :</translation>
    </message>
    <message>
        <source>The run lasts {time}.</source>
        <translation>L’essai dure {time}.</translation>
    </message>
    <message>
        <source>At the end K = {k}; Q is undefined.</source>
        <translation>À la fin, K = {k} ; Q n’est pas défini.</translation>
    </message>
    <message>
        <source>Time (hours)</source>
        <translation>Temps (heures)</translation>
    </message>
    <message>
        <source>Concentration (M)</source>
        <translation>Concentration (M)</translation>
    </message>
    <message>
        <source>Rate ({unit})</source>
        <extracomment>The rates view&apos;s vertical axis title; {unit} &quot;mmol/(L·s)&quot;.</extracomment>
        <translation>Vitesse ({unit})</translation>
    </message>
    <message>
        <source>forward rate</source>
        <translation>vitesse directe</translation>
    </message>
    <message>
        <source>reverse rate</source>
        <translation>vitesse inverse</translation>
    </message>
    <message>
        <source>{time} at {temperature}</source>
        <extracomment>{time} on the plot&apos;s axis, &quot;21:05&quot;; {temperature} &quot;400 °C&quot;.</extracomment>
        <translation>{time} à {temperature}</translation>
    </message>
    <message>
        <source>forward {rate}</source>
        <extracomment>The reading of the forward reaction&apos;s rate: {rate} a number and its unit.</extracomment>
        <translation>directe {rate}</translation>
    </message>
    <message>
        <source>reverse {rate}</source>
        <translation>inverse {rate}</translation>
    </message>
    <message>
        <source>forward/reverse {ratio}</source>
        <translation>directe/inverse {ratio}</translation>
    </message>
    <message>
        <source>Time (h:min)</source>
        <translation>Temps (h:min)</translation>
    </message>
    <message>
        <source>The run has ended. {values}. K = {k}, Q = {q}.</source>
        <extracomment>Spoken by a screen reader at the end of a run.</extracomment>
        <translation>L’essai est terminé. {values}. K = {k}, Q = {q}.</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <extracomment>After K and Q on a plot whose runs were computed in steps of one second.</extracomment>
        <translation>pas de 1 seconde</translation>
    </message>
    <message>
        <source>Below zero at {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps left a concentration below zero; {time} on the plot&apos;s axis, &quot;0:01&quot;; {temperature} &quot;425&quot;.</extracomment>
        <translation>Sous zéro à {time} : un pas de 60 secondes est trop long à {temperature} °C</translation>
    </message>
    <message>
        <source>Its values cannot be trusted: run it again with 1-second steps.</source>
        <extracomment>Follows BelowZero in the description of such a run.</extracomment>
        <translation>Ses valeurs ne sont pas fiables : relancez-la avec des pas de 1 seconde.</translation>
    </message>
    <message>
        <source>Computed in 1-second steps.</source>
        <extracomment>Leads the description of a plot computed in steps of one second.</extracomment>
        <translation>Calculé en pas de 1 seconde.</translation>
    </message>
    <message>
        <source>Swings across K from {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps swing across the equilibrium to its end without settling; {time} on the plot&apos;s axis, &quot;0:05&quot;; {temperature} &quot;440&quot;.</extracomment>
        <translation>Oscille autour de K dès {time} : un pas de 60 secondes est trop long à {temperature} °C</translation>
    </message>
    <message>
        <source>Paused at {time}</source>
        <extracomment>Spoken when a run is paused: {time} on the plot&apos;s axis, &quot;2:05&quot;.</extracomment>
        <translation>En pause à {time}</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Rate ({unit}), log scale</source>
        <extracomment>The rates view&apos;s vertical axis title where it is logarithmic; {unit} &quot;µmol/(L·s)&quot;.</extracomment>
        <translation>Vitesse ({unit}), échelle logarithmique</translation>
    </message>
    <message>
        <source>Q (log scale)</source>
        <extracomment>The Q view&apos;s vertical axis title.</extracomment>
        <translation>Q (échelle logarithmique)</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was added.</source>
        <extracomment>A change between runs: {hour} where it was made on the time axis, {amount} &quot;0.5&quot;.</extracomment>
        <translation>À {hour} h, {amount} mol/L de {species} ont été ajoutées.</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was removed.</source>
        <translation>À {hour} h, {amount} mol/L de {species} ont été retirées.</translation>
    </message>
    <message>
        <source>At {hour} h, the temperature was set to {temperature} °C.</source>
        <translation>À {hour} h, la température a été réglée à {temperature} °C.</translation>
    </message>
    <message>
        <source>At {hour} h, the volume was multiplied by {factor}.</source>
        <extracomment>{factor} &quot;0.5&quot;: every concentration is divided by it.</extracomment>
        <translation>À {hour} h, le volume a été multiplié par {factor}.</translation>
    </message>
    <message>
        <source>Q = {q} is below K = {k}, so the net reaction runs forward.</source>
        <extracomment>Q and K where a run starts; {q} may be &quot;0&quot; or &quot;∞&quot;.</extracomment>
        <translation>Q = {q} est inférieur à K = {k} : la réaction nette va dans le sens direct.</translation>
    </message>
    <message>
        <source>Q = {q} is above K = {k}, so the net reaction runs back.</source>
        <translation>Q = {q} est supérieur à K = {k} : la réaction nette va dans le sens inverse.</translation>
    </message>
    <message>
        <source>Q = {q} equals K = {k}: nothing shifts.</source>
        <translation>Q = {q} est égal à K = {k} : rien ne se déplace.</translation>
    </message>
    <message>
        <source>It reaches equilibrium (Q within 1 % of K) after {time}.</source>
        <extracomment>{time} from the run&apos;s start, &quot;3 h 10 min&quot;.</extracomment>
        <translation>L&apos;équilibre (Q à 1 % près de K) est atteint après {time}.</translation>
    </message>
    <message>
        <source>It has not reached equilibrium after {time}: Q/K = {ratio}.</source>
        <extracomment>{ratio} Q/K at the run&apos;s end, &quot;0.013&quot;.</extracomment>
        <translation>Après {time}, l&apos;équilibre n&apos;est pas atteint : Q/K = {ratio}.</translation>
    </message>
    <message>
        <source>{time} after {change}</source>
        <extracomment>The table&apos;s row for the state a change left: {time} &quot;20:00&quot;; {change} &quot;+0.5 H2&quot;, &quot;400 °C&quot;, &quot;V ×0.5&quot;.</extracomment>
        <translation>{time} après {change}</translation>
    </message>
    <message>
        <source>At {temperature} °C:</source>
        <extracomment>Leads the description of a plot of one run: K means nothing without its temperature.</extracomment>
        <translation>À {temperature} °C :</translation>
    </message>
    <message>
        <source>{h2} {i2} {hi} at {temperature}</source>
        <extracomment>A run kept for comparison, named at its end by its start: &quot;1 1 0 at 350 °C&quot; ({h2} {i2} {hi} the entered concentrations).</extracomment>
        <translation>{h2} {i2} {hi} à {temperature}</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The log of runs: its columns&apos; headings, and how a run ended.</extracomment>
        <translation>Essai</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>entier</translation>
    </message>
    <message>
        <source>failed step</source>
        <translation>pas échoué</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>dépassement</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fermé</translation>
    </message>
    <message>
        <source>Drawn behind for comparison: {runs}.</source>
        <extracomment>The described plot&apos;s last sentence where runs are kept for comparison: {runs} each KeptEnding, after semicolons.</extracomment>
        <translation>Tracés derrière pour comparer : {runs}.</translation>
    </message>
    <message>
        <source>{run}, ending with H2 {h2}, I2 {i2}, HI {hi} mol/L</source>
        <translation>{run}, qui finit à H2 {h2}, I2 {i2}, HI {hi} mol/L</translation>
    </message>
    <message>
        <source>At {hour} h, a share of {share} of the iodine atoms in I2 was labelled.</source>
        <extracomment>{share} &quot;0.5&quot;: the share of the iodine atoms then in I2 that were labelled.</extracomment>
        <translation>À {hour} h, une part de {share} des atomes d’iode de I2 a été marquée.</translation>
    </message>
    <message>
        <source>Labelled iodine in HI (%)</source>
        <extracomment>The labelled-iodine view&apos;s vertical axis title.</extracomment>
        <translation>Iode marqué dans HI (%)</translation>
    </message>
    <message>
        <source>labelled iodine in HI</source>
        <extracomment>The labelled-iodine view&apos;s key: its curve, and its line at the share full mixing gives.</extracomment>
        <translation>iode marqué dans HI</translation>
    </message>
    <message>
        <source>full mixing</source>
        <translation>mélange complet</translation>
    </message>
    <message>
        <source>in HI {share}</source>
        <extracomment>The labelled-iodine view&apos;s readings: {share} a percentage, &quot;71.2 %&quot;.</extracomment>
        <translation>dans HI {share}</translation>
    </message>
    <message>
        <source>full mixing {share}</source>
        <translation>mélange complet {share}</translation>
    </message>
    <message>
        <source>no iodine labelled yet</source>
        <translation>pas encore d’iode marqué</translation>
    </message>
    <message>
        <source>The concentrations stayed within 0.1 % of where they started.</source>
        <extracomment>A run with labelled iodine whose concentrations did not move.</extracomment>
        <translation>Les concentrations sont restées à 0,1 % près de leur valeur de départ.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI rose from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <extracomment>{start} and {end} whole percentages; {time} &quot;5 h 10 min&quot;; {mixed} the percentage full mixing gives.</extracomment>
        <translation>La part de l’iode marqué dans HI est passée de {start} % à {end} % en {time} ; le mélange complet donne {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI fell from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <translation>La part de l’iode marqué dans HI est tombée de {start} % à {end} % en {time} ; le mélange complet donne {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI went from {start} % to {end} %, as full mixing gives.</source>
        <extracomment>The labelled share where it keeps with full mixing all along: {start}, {end} percentages.</extracomment>
        <translation>La part de l’iode marqué dans HI est passée de {start} % à {end} %, comme le donne le mélange complet.</translation>
    </message>
    <message>
        <source>In the vessel at {time}: {h2} H2, {i2} I2 and {hi} HI molecules, {count} per mol/L. In the hour before, {forward} reactions ran forward and {reverse} back.</source>
        <extracomment>The molecules view&apos;s vessel, told at the end of the described plot: {time} &quot;20:00&quot;; {h2}, {i2}, {hi} numbers of molecules; {count} molecules per mol/L; {forward} and {reverse} the reactions each way in the hour before.</extracomment>
        <translation>Dans le récipient à {time} : {h2} molécules de H2, {i2} de I2 et {hi} de HI, {count} par mol/L. Dans l’heure précédente, {forward} réactions ont eu lieu dans le sens direct et {reverse} dans le sens inverse.</translation>
    </message>
    <message>
        <source>{count} molecules per mol/L</source>
        <extracomment>The molecules view: how many molecules stand for 1 mol/L, {count} &quot;100&quot;.</extracomment>
        <translation>{count} molécules par mol/L</translation>
    </message>
    <message>
        <source>I* in HI: {hi} of {all}</source>
        <extracomment>The molecules view: the labelled iodine atoms ({hi} of {all}) now in HI.</extracomment>
        <translation>I* dans HI : {hi} sur {all}</translation>
    </message>
    <message>
        <source>last hour: {forward} forward, {reverse} reverse</source>
        <extracomment>The molecules view: the reactions each way over the last hour shown.</extracomment>
        <translation>dernière heure : {forward} directes, {reverse} inverses</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for any other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>The table and the description are shown below the plot.</source>
        <translation>Le tableau et la description sont affichés sous le graphique.</translation>
    </message>
    <message>
        <source>View: {view}.</source>
        <translation>Vue : {view}.</translation>
    </message>
    <message>
        <source>Projector Colours on.</source>
        <translation>Couleurs pour projecteur activées.</translation>
    </message>
    <message>
        <source>Projector Colours off.</source>
        <translation>Couleurs pour projecteur désactivées.</translation>
    </message>
    <message>
        <source>Less Motion on: the molecules stand still between their reactions.</source>
        <translation>Moins de mouvement activé : les molécules restent immobiles entre leurs réactions.</translation>
    </message>
    <message>
        <source>Less Motion off.</source>
        <translation>Moins de mouvement désactivé.</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Runs</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>No run has been shown yet.</source>
        <translation>Aucun essai n’a encore été montré.</translation>
    </message>
    <message>
        <source>The runs shown, one row per showing</source>
        <translation>Les essais montrés, une ligne par affichage</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Enregistrer les essais</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Runs…</source>
        <translation>Essais…</translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Enregistrer les données…</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tableaux CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>RunTableDialog</name>
    <message>
        <source>Table and Description</source>
        <translation>Tableau et description</translation>
    </message>
    <message>
        <source>Values of the run, one row per hour</source>
        <translation>Valeurs de l’essai, une ligne par heure</translation>
    </message>
</context>
<context>
    <name>RunValues</name>
    <message>
        <source>Table and Description…</source>
        <translation>Tableau et description…</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>&quot;{file}&quot; could not be saved: {reason}</source>
        <translation>« {file} » n’a pas pu être enregistré : {reason}</translation>
    </message>
</context>
<context>
    <name>SingleKeys</name>
    <message>
        <source>Single-Key Shortcuts</source>
        <translation>Raccourcis à une touche</translation>
    </message>
</context>
<context>
    <name>StepLengthMenu</name>
    <message>
        <source>&amp;Steps</source>
        <translation>&amp;Pas</translation>
    </message>
    <message>
        <source>60-second steps (as designed)</source>
        <translation>pas de 60 secondes (comme conçu)</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <translation>pas de 1 seconde</translation>
    </message>
</context>
<context>
    <name>StepNotice</name>
    <message>
        <source>Run again with 1-second steps</source>
        <translation>Relancer avec des pas de 1 seconde</translation>
    </message>
    <message>
        <source>The same experiment, each minute made of 60 steps of one second</source>
        <translation>La même expérience, chaque minute faite de 60 pas d’une seconde</translation>
    </message>
</context>
<context>
    <name>TShowGraph</name>
    <message>
        <source>Click mouse on screen to resume</source>
        <translation>Cliquer sur l’écran pour reprendre</translation>
    </message>
    <message>
        <source>Click mouse on screen to pause</source>
        <translation>Cliquer sur l’écran pour mettre en pause</translation>
    </message>
    <message>
        <source>Graph of results</source>
        <translation>Graphique des résultats</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tap to resume</source>
        <translation>Touchez pour reprendre</translation>
    </message>
    <message>
        <source>Tap to pause</source>
        <translation>Touchez pour mettre en pause</translation>
    </message>
</context>
<context>
    <name>TStartUP</name>
    <message>
        <source>Hydrogen - Iodine - Hydrogen Iodide Equilibrium</source>
        <translation>Équilibre dihydrogène – diiode – iodure d’hydrogène</translation>
    </message>
    <message>
        <source>Enter values for hydrogen, iodine, and hydrogen iodide concentrations.</source>
        <translation>Saisissez les concentrations de dihydrogène, de diiode et d’iodure d’hydrogène.</translation>
    </message>
    <message>
        <source>Allowed temperatures are from 250 to 450 deg. C.</source>
        <translation>Températures permises : de 250 à 450 °C.</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>Afficher le graphique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hydrogen gas starting concentration (M)</source>
        <translation>Concentration initiale de dihydrogène (M)</translation>
    </message>
    <message>
        <source>Iodine gas starting concentration (M)</source>
        <translation>Concentration initiale de diiode (M)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide starting concentration (M)</source>
        <translation>Concentration initiale d’iodure d’hydrogène (M)</translation>
    </message>
    <message>
        <source>Temperature (deg C )</source>
        <translation>Température (°C)</translation>
    </message>
</context>
<context>
    <name>ViewActions</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajuster à l’écran</translation>
    </message>
    <message>
        <source>Projector Colours</source>
        <translation>Couleurs pour projecteur</translation>
    </message>
    <message>
        <source>Less Motion</source>
        <extracomment>The molecules view&apos;s molecules stand still between their reactions.</extracomment>
        <translation>Moins de mouvement</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c’est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est une socket, pas un fichier</translation>
    </message>
</context>
</TS>
