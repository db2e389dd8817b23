<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccessiblePlot</name>
    <message>
        <source>Plot: {view}</source>
        <extracomment>What a screen reader calls the plot; {view} the view: &quot;Concentrations&quot;.</extracomment>
        <translation>Grafico: {view}</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>The concentration and temperature data you have entered cannot be plotted as it causes a mathematical overflow error.</source>
        <translation>Le concentrazioni e la temperatura inserite non possono essere rappresentate perché causano un overflow matematico.</translation>
    </message>
</context>
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione per zero in virgola mobile</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>A&amp;dd a gas</source>
        <translation>&amp;Aggiungi un gas</translation>
    </message>
    <message>
        <source>A&amp;mount (M):</source>
        <translation>&amp;Quantità (M):</translation>
    </message>
    <message>
        <source>0 to 4 mol/L</source>
        <translation>da 0 a 4 mol/L</translation>
    </message>
    <message>
        <source>&amp;Remove a gas</source>
        <translation>&amp;Togli un gas</translation>
    </message>
    <message>
        <source>0 to 4 mol/L, no more than there is</source>
        <translation>da 0 a 4 mol/L, non più di quanto ce n’è</translation>
    </message>
    <message>
        <source>New &amp;temperature</source>
        <translation>Nuova te&amp;mperatura</translation>
    </message>
    <message>
        <source>Te&amp;mperature (°C):</source>
        <translation>Tem&amp;peratura (°C):</translation>
    </message>
    <message>
        <source>250 to 450 °C</source>
        <translation>da 250 a 450 °C</translation>
    </message>
    <message>
        <source>New &amp;volume</source>
        <translation>Nuovo &amp;volume</translation>
    </message>
    <message>
        <source>&amp;Factor (volume ×):</source>
        <translation>&amp;Fattore (volume ×):</translation>
    </message>
    <message>
        <source>0.25 to 4: 0.5 halves the volume, 2 doubles it</source>
        <translation>da 0,25 a 4: 0,5 dimezza il volume, 2 lo raddoppia</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>&amp;Gas:</translation>
    </message>
    <message>
        <source>After this run, change the vessel:</source>
        <translation>Dopo questa prova, modifica il recipiente:</translation>
    </message>
    <message>
        <source>&amp;Label iodine</source>
        <translation>Marca lo io&amp;dio</translation>
    </message>
    <message>
        <source>&amp;Share labelled:</source>
        <translation>Frazio&amp;ne marcata:</translation>
    </message>
    <message>
        <source>above 0, at most 1: the share of the iodine atoms now in I2; once</source>
        <translation>sopra 0, al massimo 1: la frazione degli atomi di iodio ora in I2; una volta</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Close and discard this experiment of {runs} runs?</source>
        <translation>Chiudere e scartare questo esperimento di {runs} prove?</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Tieni aperto</translation>
    </message>
</context>
<context>
    <name>ComparisonControl</name>
    <message>
        <source>The comparison is cleared.</source>
        <translation>Il confronto è svuotato.</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>Tieni per il confronto</translation>
    </message>
    <message>
        <source>Clear Comparison</source>
        <translation>Svuota il confronto</translation>
    </message>
    <message>
        <source>{run} is kept for comparison ({count} of {most}); the next runs are drawn in front of it.</source>
        <translation>{run} è tenuto per il confronto ({count} di {most}); le prossime prove sono disegnate davanti.</translation>
    </message>
    <message>
        <source>{run} is kept already.</source>
        <translation>{run} è già tenuto.</translation>
    </message>
    <message>
        <source>A comparison holds at most {most} runs; Clear Comparison makes room.</source>
        <translation>Un confronto contiene al massimo {most} prove; «Svuota il confronto» fa spazio.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>The amount of Hydrogen to add must be between 0 and 4</source>
        <translation>La quantità di idrogeno da aggiungere deve essere tra 0 e 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen to remove must be between 0 and 4</source>
        <translation>La quantità di idrogeno da togliere deve essere tra 0 e 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration after the change must be between 0 and 4</source>
        <translation>La concentrazione di idrogeno dopo la modifica deve essere tra 0 e 4</translation>
    </message>
    <message>
        <source>The amount of Iodine to add must be between 0 and 4</source>
        <translation>La quantità di iodio da aggiungere deve essere tra 0 e 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>The amount of Iodine to remove must be between 0 and 4</source>
        <translation>La quantità di iodio da togliere deve essere tra 0 e 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration after the change must be between 0 and 4</source>
        <translation>La concentrazione di iodio dopo la modifica deve essere tra 0 e 4</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to add must be between 0 and 4</source>
        <translation>La quantità di ioduro di idrogeno da aggiungere deve essere tra 0 e 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to remove must be between 0 and 4</source>
        <translation>La quantità di ioduro di idrogeno da togliere deve essere tra 0 e 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration after the change must be between 0 and 4</source>
        <translation>La concentrazione di ioduro di idrogeno dopo la modifica deve essere tra 0 e 4</translation>
    </message>
    <message>
        <source>The volume factor must be between 0.25 and 4</source>
        <translation>Il fattore di volume deve essere tra 0,25 e 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration must be between 1 and 0.0</source>
        <translation>La concentrazione di idrogeno deve essere tra 1 e 0,0 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration must be between 1 and 0.0</source>
        <translation>La concentrazione di iodio deve essere tra 1 e 0,0 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration must be between 2 and 0.0</source>
        <translation>La concentrazione di ioduro di idrogeno deve essere tra 2 e 0,0 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present</source>
        <translation>Senza ioduro di idrogeno devono essere presenti sia idrogeno sia iodio</translation>
    </message>
    <message>
        <source>Temperature must be between 250 and 450 degrees C.</source>
        <translation>La temperatura deve essere tra 250 e 450 °C.</translation>
    </message>
    <message>
        <source>The share of iodine to label must be above 0 and at most 1</source>
        <translation>La frazione di iodio da marcare deve essere maggiore di 0 e al massimo 1</translation>
    </message>
    <message>
        <source>There is no Iodine to label</source>
        <translation>Non c’è iodio da marcare</translation>
    </message>
    <message>
        <source>Iodine is labelled only once in an experiment</source>
        <translation>Lo iodio si marca una sola volta in un esperimento</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>ExperimentControl</name>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Modifica…</translation>
    </message>
    <message>
        <source>With 1-second steps the runs end elsewhere, and these changes cannot be made there; they are left out: {changes}</source>
        <translation>Con passi di 1 secondo le esecuzioni finiscono altrove, e queste modifiche non si possono fare lì; sono tralasciate: {changes}</translation>
    </message>
    <message>
        <source>Change the vessel and run another twenty hours</source>
        <translation>Modifica il recipiente e simula altre venti ore</translation>
    </message>
    <message>
        <source>An experiment holds at most {changes} changes.</source>
        <translation>Un esperimento contiene al massimo {changes} modifiche.</translation>
    </message>
    <message>
        <source>The change {change} is undone.</source>
        <translation>La modifica {change} è stata annullata.</translation>
    </message>
    <message>
        <source>Back to the experiment before its last change</source>
        <translation>Torna all’esperimento prima della sua ultima modifica</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Annulla l’ultima modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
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
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Lingua del sistema</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The run is on; pause it to read its steps</source>
        <translation>La prova è in corso; mettila in pausa per leggerne i passi</translation>
    </message>
    <message>
        <source>Use the arrow keys to read the steps</source>
        <translation>Usa le frecce per leggere i passi</translation>
    </message>
    <message>
        <source>The table and the description fill when the run is paused or has ended.</source>
        <translation>La tabella e la descrizione si riempiono quando la prova è in pausa o terminata.</translation>
    </message>
    <message>
        <source>A link that sets up this experiment</source>
        <translation>Un link che prepara questo esperimento</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Link to this experiment</source>
        <translation>Link a questo esperimento</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Values of the run</source>
        <translation>Valori della prova</translation>
    </message>
    <message>
        <source>Run 20 more hours</source>
        <translation>Altre 20 ore</translation>
    </message>
    <message>
        <source>Part of the link could not be used and was left out: </source>
        <translation>Una parte del link non è utilizzabile ed è stata ignorata: </translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Link copiato.</translation>
    </message>
    <message>
        <source>Select the link and copy it.</source>
        <translation>Seleziona il link e copialo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The curves can be heard once the run is paused or has ended.</source>
        <translation>Le curve si possono ascoltare quando la prova è in pausa o terminata.</translation>
    </message>
    <message>
        <source>Listening to {gas}: higher for more, a click each hour.</source>
        <translation>Ascolto di {gas}: più acuto per di più, un clic ogni ora.</translation>
    </message>
    <message>
        <source>The picture could not be copied: </source>
        <translation>Impossibile copiare l’immagine: </translation>
    </message>
    <message>
        <source>The 80-bit arithmetic cannot be set up here.</source>
        <translation>L’aritmetica a 80 bit non può essere preparata qui.</translation>
    </message>
    <message>
        <source>Concentrations of H2, I2 and HI over twenty hours</source>
        <translation>Concentrazioni di H2, I2 e HI in venti ore</translation>
    </message>
    <message>
        <source>Forward and reverse rates over twenty hours</source>
        <translation>Velocità diretta e inversa in venti ore</translation>
    </message>
    <message>
        <source>log10 Q and log10 K over twenty hours</source>
        <translation>log10 Q e log10 K in venti ore</translation>
    </message>
    <message>
        <source>Next from the link: {change}</source>
        <translation>Successivo dal link: {change}</translation>
    </message>
    <message>
        <source>Listen to a curve; the arrow keys choose the gas</source>
        <translation>Ascolta una curva; le frecce scelgono il gas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Share of the labelled iodine in HI, beside full mixing</source>
        <translation>Frazione dello iodio marcato in HI, accanto al mescolamento completo</translation>
    </message>
    <message>
        <source>Molecules of H2, I2 and HI in the vessel, beside their concentrations</source>
        <translation>Molecole di H2, I2 e HI nel recipiente, accanto alle loro concentrazioni</translation>
    </message>
</context>
<context>
    <name>PlotViewChoice</name>
    <message>
        <source>Rates</source>
        <extracomment>The view of the forward and reverse reaction rates.</extracomment>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Q and K</source>
        <translation>Q e K</translation>
    </message>
    <message>
        <source>Concentrations</source>
        <translation>Concentrazioni</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Next View</source>
        <translation>Vista successiva</translation>
    </message>
    <message>
        <source>Labelled Iodine</source>
        <extracomment>The view of the labelled iodine atoms&apos; share in HI.</extracomment>
        <translation>Iodio marcato</translation>
    </message>
    <message>
        <source>Molecules</source>
        <extracomment>The view of the molecules in the vessel beside the concentrations.</extracomment>
        <translation>Molecole</translation>
    </message>
</context>
<context>
    <name>PlotWords</name>
    <message>
        <source>{species} rises from {start} to {end} mol/L</source>
        <translation>{species} sale da {start} a {end} mol/L</translation>
    </message>
    <message>
        <source>{species} falls from {start} to {end} mol/L</source>
        <translation>{species} scende da {start} a {end} mol/L</translation>
    </message>
    <message>
        <source>{species} stays at {end} mol/L</source>
        <translation>{species} resta a {end} mol/L</translation>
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
        <translation>Prova {run}, da {hour} h a {temperature} °C:</translation>
    </message>
    <message>
        <source>The run lasts {time}.</source>
        <translation>La prova dura {time}.</translation>
    </message>
    <message>
        <source>At the end K = {k}; Q is undefined.</source>
        <translation>Alla fine K = {k}; Q non è definito.</translation>
    </message>
    <message>
        <source>Time (hours)</source>
        <translation>Tempo (ore)</translation>
    </message>
    <message>
        <source>Concentration (M)</source>
        <translation>Concentrazione (M)</translation>
    </message>
    <message>
        <source>Rate ({unit})</source>
        <extracomment>The rates view&apos;s vertical axis title; {unit} &quot;mmol/(L·s)&quot;.</extracomment>
        <translation>Velocità ({unit})</translation>
    </message>
    <message>
        <source>forward rate</source>
        <translation>velocità diretta</translation>
    </message>
    <message>
        <source>reverse rate</source>
        <translation>velocità inversa</translation>
    </message>
    <message>
        <source>{time} at {temperature}</source>
        <extracomment>{time} on the plot&apos;s axis, &quot;21:05&quot;; {temperature} &quot;400 °C&quot;.</extracomment>
        <translation>{time} a {temperature}</translation>
    </message>
    <message>
        <source>forward {rate}</source>
        <extracomment>The reading of the forward reaction&apos;s rate: {rate} a number and its unit.</extracomment>
        <translation>diretta {rate}</translation>
    </message>
    <message>
        <source>reverse {rate}</source>
        <translation>inversa {rate}</translation>
    </message>
    <message>
        <source>forward/reverse {ratio}</source>
        <translation>diretta/inversa {ratio}</translation>
    </message>
    <message>
        <source>Time (h:min)</source>
        <translation>Tempo (h:min)</translation>
    </message>
    <message>
        <source>The run has ended. {values}. K = {k}, Q = {q}.</source>
        <extracomment>Spoken by a screen reader at the end of a run.</extracomment>
        <translation>La prova è terminata. {values}. K = {k}, Q = {q}.</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <extracomment>After K and Q on a plot whose runs were computed in steps of one second.</extracomment>
        <translation>passi di 1 secondo</translation>
    </message>
    <message>
        <source>Below zero at {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps left a concentration below zero; {time} on the plot&apos;s axis, &quot;0:01&quot;; {temperature} &quot;425&quot;.</extracomment>
        <translation>Sotto zero a {time}: un passo di 60 secondi è troppo lungo a {temperature} °C</translation>
    </message>
    <message>
        <source>Its values cannot be trusted: run it again with 1-second steps.</source>
        <extracomment>Follows BelowZero in the description of such a run.</extracomment>
        <translation>I suoi valori non sono affidabili: eseguila di nuovo con passi di 1 secondo.</translation>
    </message>
    <message>
        <source>Computed in 1-second steps.</source>
        <extracomment>Leads the description of a plot computed in steps of one second.</extracomment>
        <translation>Calcolato in passi di 1 secondo.</translation>
    </message>
    <message>
        <source>Swings across K from {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps swing across the equilibrium to its end without settling; {time} on the plot&apos;s axis, &quot;0:05&quot;; {temperature} &quot;440&quot;.</extracomment>
        <translation>Oscilla attorno a K da {time}: un passo di 60 secondi è troppo lungo a {temperature} °C</translation>
    </message>
    <message>
        <source>Paused at {time}</source>
        <extracomment>Spoken when a run is paused: {time} on the plot&apos;s axis, &quot;2:05&quot;.</extracomment>
        <translation>In pausa a {time}</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Ripreso</translation>
    </message>
    <message>
        <source>Rate ({unit}), log scale</source>
        <extracomment>The rates view&apos;s vertical axis title where it is logarithmic; {unit} &quot;µmol/(L·s)&quot;.</extracomment>
        <translation>Velocità ({unit}), scala logaritmica</translation>
    </message>
    <message>
        <source>Q (log scale)</source>
        <extracomment>The Q view&apos;s vertical axis title.</extracomment>
        <translation>Q (scala logaritmica)</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was added.</source>
        <extracomment>A change between runs: {hour} where it was made on the time axis, {amount} &quot;0.5&quot;.</extracomment>
        <translation>A {hour} h sono state aggiunte {amount} mol/L di {species}.</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was removed.</source>
        <translation>A {hour} h sono state rimosse {amount} mol/L di {species}.</translation>
    </message>
    <message>
        <source>At {hour} h, the temperature was set to {temperature} °C.</source>
        <translation>A {hour} h la temperatura è stata portata a {temperature} °C.</translation>
    </message>
    <message>
        <source>At {hour} h, the volume was multiplied by {factor}.</source>
        <extracomment>{factor} &quot;0.5&quot;: every concentration is divided by it.</extracomment>
        <translation>A {hour} h il volume è stato moltiplicato per {factor}.</translation>
    </message>
    <message>
        <source>Q = {q} is below K = {k}, so the net reaction runs forward.</source>
        <extracomment>Q and K where a run starts; {q} may be &quot;0&quot; or &quot;∞&quot;.</extracomment>
        <translation>Q = {q} è minore di K = {k}, quindi la reazione netta procede in avanti.</translation>
    </message>
    <message>
        <source>Q = {q} is above K = {k}, so the net reaction runs back.</source>
        <translation>Q = {q} è maggiore di K = {k}, quindi la reazione netta procede all&apos;indietro.</translation>
    </message>
    <message>
        <source>Q = {q} equals K = {k}: nothing shifts.</source>
        <translation>Q = {q} è uguale a K = {k}: nulla si sposta.</translation>
    </message>
    <message>
        <source>It reaches equilibrium (Q within 1 % of K) after {time}.</source>
        <extracomment>{time} from the run&apos;s start, &quot;3 h 10 min&quot;.</extracomment>
        <translation>Raggiunge l&apos;equilibrio (Q entro l&apos;1 % di K) dopo {time}.</translation>
    </message>
    <message>
        <source>It has not reached equilibrium after {time}: Q/K = {ratio}.</source>
        <extracomment>{ratio} Q/K at the run&apos;s end, &quot;0.013&quot;.</extracomment>
        <translation>Dopo {time} non ha raggiunto l&apos;equilibrio: Q/K = {ratio}.</translation>
    </message>
    <message>
        <source>{time} after {change}</source>
        <extracomment>The table&apos;s row for the state a change left: {time} &quot;20:00&quot;; {change} &quot;+0.5 H2&quot;, &quot;400 °C&quot;, &quot;V ×0.5&quot;.</extracomment>
        <translation>{time} dopo {change}</translation>
    </message>
    <message>
        <source>At {temperature} °C:</source>
        <extracomment>Leads the description of a plot of one run: K means nothing without its temperature.</extracomment>
        <translation>A {temperature} °C:</translation>
    </message>
    <message>
        <source>{h2} {i2} {hi} at {temperature}</source>
        <extracomment>A run kept for comparison, named at its end by its start: &quot;1 1 0 at 350 °C&quot; ({h2} {i2} {hi} the entered concentrations).</extracomment>
        <translation>{h2} {i2} {hi} a {temperature}</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The log of runs: its columns&apos; headings, and how a run ended.</extracomment>
        <translation>Prova</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passi</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>intera</translation>
    </message>
    <message>
        <source>failed step</source>
        <translation>passo fallito</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>chiusa</translation>
    </message>
    <message>
        <source>Drawn behind for comparison: {runs}.</source>
        <extracomment>The described plot&apos;s last sentence where runs are kept for comparison: {runs} each KeptEnding, after semicolons.</extracomment>
        <translation>Disegnate dietro per il confronto: {runs}.</translation>
    </message>
    <message>
        <source>{run}, ending with H2 {h2}, I2 {i2}, HI {hi} mol/L</source>
        <translation>{run}, che finisce con H2 {h2}, I2 {i2}, HI {hi} mol/L</translation>
    </message>
    <message>
        <source>At {hour} h, a share of {share} of the iodine atoms in I2 was labelled.</source>
        <extracomment>{share} &quot;0.5&quot;: the share of the iodine atoms then in I2 that were labelled.</extracomment>
        <translation>A {hour} h è stata marcata una frazione di {share} degli atomi di iodio in I2.</translation>
    </message>
    <message>
        <source>Labelled iodine in HI (%)</source>
        <extracomment>The labelled-iodine view&apos;s vertical axis title.</extracomment>
        <translation>Iodio marcato in HI (%)</translation>
    </message>
    <message>
        <source>labelled iodine in HI</source>
        <extracomment>The labelled-iodine view&apos;s key: its curve, and its line at the share full mixing gives.</extracomment>
        <translation>iodio marcato in HI</translation>
    </message>
    <message>
        <source>full mixing</source>
        <translation>mescolamento completo</translation>
    </message>
    <message>
        <source>in HI {share}</source>
        <extracomment>The labelled-iodine view&apos;s readings: {share} a percentage, &quot;71.2 %&quot;.</extracomment>
        <translation>in HI {share}</translation>
    </message>
    <message>
        <source>full mixing {share}</source>
        <translation>mescolamento completo {share}</translation>
    </message>
    <message>
        <source>no iodine labelled yet</source>
        <translation>nessuno iodio ancora marcato</translation>
    </message>
    <message>
        <source>The concentrations stayed within 0.1 % of where they started.</source>
        <extracomment>A run with labelled iodine whose concentrations did not move.</extracomment>
        <translation>Le concentrazioni sono rimaste entro lo 0,1 % dai valori iniziali.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI rose from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <extracomment>{start} and {end} whole percentages; {time} &quot;5 h 10 min&quot;; {mixed} the percentage full mixing gives.</extracomment>
        <translation>La frazione dello iodio marcato in HI è salita da {start} % a {end} % in {time}; il mescolamento completo dà {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI fell from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <translation>La frazione dello iodio marcato in HI è scesa da {start} % a {end} % in {time}; il mescolamento completo dà {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI went from {start} % to {end} %, as full mixing gives.</source>
        <extracomment>The labelled share where it keeps with full mixing all along: {start}, {end} percentages.</extracomment>
        <translation>La frazione dello iodio marcato in HI è passata da {start} % a {end} %, come dà il mescolamento completo.</translation>
    </message>
    <message>
        <source>In the vessel at {time}: {h2} H2, {i2} I2 and {hi} HI molecules, {count} per mol/L. In the hour before, {forward} reactions ran forward and {reverse} back.</source>
        <extracomment>The molecules view&apos;s vessel, told at the end of the described plot: {time} &quot;20:00&quot;; {h2}, {i2}, {hi} numbers of molecules; {count} molecules per mol/L; {forward} and {reverse} the reactions each way in the hour before.</extracomment>
        <translation>Nel recipiente alle {time}: {h2} molecole di H2, {i2} di I2 e {hi} di HI, {count} per mol/L. Nell&apos;ora precedente, {forward} reazioni sono andate in avanti e {reverse} all&apos;indietro.</translation>
    </message>
    <message>
        <source>{count} molecules per mol/L</source>
        <extracomment>The molecules view: how many molecules stand for 1 mol/L, {count} &quot;100&quot;.</extracomment>
        <translation>{count} molecole per mol/L</translation>
    </message>
    <message>
        <source>I* in HI: {hi} of {all}</source>
        <extracomment>The molecules view: the labelled iodine atoms ({hi} of {all}) now in HI.</extracomment>
        <translation>I* in HI: {hi} su {all}</translation>
    </message>
    <message>
        <source>last hour: {forward} forward, {reverse} reverse</source>
        <extracomment>The molecules view: the reactions each way over the last hour shown.</extracomment>
        <translation>ultima ora: {forward} dirette, {reverse} inverse</translation>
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
        <translation>&amp;Riprova</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>The table and the description are shown below the plot.</source>
        <translation>La tabella e la descrizione sono mostrate sotto il grafico.</translation>
    </message>
    <message>
        <source>View: {view}.</source>
        <translation>Vista: {view}.</translation>
    </message>
    <message>
        <source>Projector Colours on.</source>
        <translation>Colori per proiettore attivi.</translation>
    </message>
    <message>
        <source>Projector Colours off.</source>
        <translation>Colori per proiettore disattivati.</translation>
    </message>
    <message>
        <source>Less Motion on: the molecules stand still between their reactions.</source>
        <translation>Meno movimento attivo: le molecole restano ferme tra una reazione e l’altra.</translation>
    </message>
    <message>
        <source>Less Motion off.</source>
        <translation>Meno movimento disattivato.</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Runs</source>
        <translation>Prove</translation>
    </message>
    <message>
        <source>No run has been shown yet.</source>
        <translation>Nessuna prova è stata ancora mostrata.</translation>
    </message>
    <message>
        <source>The runs shown, one row per showing</source>
        <translation>Le prove mostrate, una riga per visualizzazione</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Salva le prove</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Runs…</source>
        <translation>Prove…</translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Salva immagine…</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Salva dati…</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Salva dati</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tabelle CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>RunTableDialog</name>
    <message>
        <source>Table and Description</source>
        <translation>Tabella e descrizione</translation>
    </message>
    <message>
        <source>Values of the run, one row per hour</source>
        <translation>Valori della prova, una riga per ora</translation>
    </message>
</context>
<context>
    <name>RunValues</name>
    <message>
        <source>Table and Description…</source>
        <translation>Tabella e descrizione…</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>&quot;{file}&quot; could not be saved: {reason}</source>
        <translation>Impossibile salvare «{file}»: {reason}</translation>
    </message>
</context>
<context>
    <name>SingleKeys</name>
    <message>
        <source>Single-Key Shortcuts</source>
        <translation>Scorciatoie a un tasto</translation>
    </message>
</context>
<context>
    <name>StepLengthMenu</name>
    <message>
        <source>&amp;Steps</source>
        <translation>&amp;Passi</translation>
    </message>
    <message>
        <source>60-second steps (as designed)</source>
        <translation>passi di 60 secondi (come progettato)</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <translation>passi di 1 secondo</translation>
    </message>
</context>
<context>
    <name>StepNotice</name>
    <message>
        <source>Run again with 1-second steps</source>
        <translation>Esegui di nuovo con passi di 1 secondo</translation>
    </message>
    <message>
        <source>The same experiment, each minute made of 60 steps of one second</source>
        <translation>Lo stesso esperimento, ogni minuto fatto di 60 passi di un secondo</translation>
    </message>
</context>
<context>
    <name>TShowGraph</name>
    <message>
        <source>Click mouse on screen to resume</source>
        <translation>Fai clic sullo schermo per riprendere</translation>
    </message>
    <message>
        <source>Click mouse on screen to pause</source>
        <translation>Fai clic sullo schermo per mettere in pausa</translation>
    </message>
    <message>
        <source>Graph of results</source>
        <translation>Grafico dei risultati</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Tap to resume</source>
        <translation>Tocca per riprendere</translation>
    </message>
    <message>
        <source>Tap to pause</source>
        <translation>Tocca per mettere in pausa</translation>
    </message>
</context>
<context>
    <name>TStartUP</name>
    <message>
        <source>Hydrogen - Iodine - Hydrogen Iodide Equilibrium</source>
        <translation>Equilibrio idrogeno – iodio – ioduro di idrogeno</translation>
    </message>
    <message>
        <source>Enter values for hydrogen, iodine, and hydrogen iodide concentrations.</source>
        <translation>Inserisci le concentrazioni di idrogeno, iodio e ioduro di idrogeno.</translation>
    </message>
    <message>
        <source>Allowed temperatures are from 250 to 450 deg. C.</source>
        <translation>Temperature ammesse: da 250 a 450 °C.</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>Mostra grafico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Hydrogen gas starting concentration (M)</source>
        <translation>Concentrazione iniziale di idrogeno (M)</translation>
    </message>
    <message>
        <source>Iodine gas starting concentration (M)</source>
        <translation>Concentrazione iniziale di iodio (M)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide starting concentration (M)</source>
        <translation>Concentrazione iniziale di ioduro di idrogeno (M)</translation>
    </message>
    <message>
        <source>Temperature (deg C )</source>
        <translation>Temperatura (°C)</translation>
    </message>
</context>
<context>
    <name>ViewActions</name>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Projector Colours</source>
        <translation>Colori per proiettore</translation>
    </message>
    <message>
        <source>Less Motion</source>
        <extracomment>The molecules view&apos;s molecules stand still between their reactions.</extracomment>
        <translation>Meno movimento</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>è una pipe, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
</context>
</TS>
