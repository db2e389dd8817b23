<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessiblePlot</name>
    <message>
        <source>Plot: {view}</source>
        <extracomment>What a screen reader calls the plot; {view} the view: &quot;Concentrations&quot;.</extracomment>
        <translation>Diagramm: {view}</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>The concentration and temperature data you have entered cannot be plotted as it causes a mathematical overflow error.</source>
        <translation>Die eingegebenen Konzentrationen und die Temperatur lassen sich nicht darstellen, da sie einen mathematischen Überlauf verursachen.</translation>
    </message>
</context>
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkomma-Division durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>A&amp;dd a gas</source>
        <translation>Gas &amp;hinzufügen</translation>
    </message>
    <message>
        <source>A&amp;mount (M):</source>
        <translation>&amp;Menge (M):</translation>
    </message>
    <message>
        <source>0 to 4 mol/L</source>
        <translation>0 bis 4 mol/L</translation>
    </message>
    <message>
        <source>&amp;Remove a gas</source>
        <translation>Gas &amp;entfernen</translation>
    </message>
    <message>
        <source>0 to 4 mol/L, no more than there is</source>
        <translation>0 bis 4 mol/L, nicht mehr als vorhanden</translation>
    </message>
    <message>
        <source>New &amp;temperature</source>
        <translation>Neue &amp;Temperatur</translation>
    </message>
    <message>
        <source>Te&amp;mperature (°C):</source>
        <translation>Tem&amp;peratur (°C):</translation>
    </message>
    <message>
        <source>250 to 450 °C</source>
        <translation>250 bis 450 °C</translation>
    </message>
    <message>
        <source>New &amp;volume</source>
        <translation>Neues &amp;Volumen</translation>
    </message>
    <message>
        <source>&amp;Factor (volume ×):</source>
        <translation>&amp;Faktor (Volumen ×):</translation>
    </message>
    <message>
        <source>0.25 to 4: 0.5 halves the volume, 2 doubles it</source>
        <translation>0,25 bis 4: 0,5 halbiert das Volumen, 2 verdoppelt es</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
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
        <translation>Nach diesem Durchlauf das Gefäß ändern:</translation>
    </message>
    <message>
        <source>&amp;Label iodine</source>
        <translation>Iod mar&amp;kieren</translation>
    </message>
    <message>
        <source>&amp;Share labelled:</source>
        <translation>&amp;Anteil markiert:</translation>
    </message>
    <message>
        <source>above 0, at most 1: the share of the iodine atoms now in I2; once</source>
        <translation>über 0, höchstens 1: der Anteil der Iodatome, die jetzt in I2 sind; einmal</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Close and discard this experiment of {runs} runs?</source>
        <translation>Dieses Experiment mit {runs} Durchläufen schließen und verwerfen?</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Offen lassen</translation>
    </message>
</context>
<context>
    <name>ComparisonControl</name>
    <message>
        <source>The comparison is cleared.</source>
        <translation>Der Vergleich ist geleert.</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>Zum Vergleich behalten</translation>
    </message>
    <message>
        <source>Clear Comparison</source>
        <translation>Vergleich leeren</translation>
    </message>
    <message>
        <source>{run} is kept for comparison ({count} of {most}); the next runs are drawn in front of it.</source>
        <translation>{run} wird zum Vergleich behalten ({count} von {most}); die nächsten Läufe werden davor gezeichnet.</translation>
    </message>
    <message>
        <source>{run} is kept already.</source>
        <translation>{run} wird schon behalten.</translation>
    </message>
    <message>
        <source>A comparison holds at most {most} runs; Clear Comparison makes room.</source>
        <translation>Ein Vergleich fasst höchstens {most} Läufe; „Vergleich leeren“ schafft Platz.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>The amount of Hydrogen to add must be between 0 and 4</source>
        <translation>Die hinzuzufügende Menge Wasserstoff muss zwischen 0 und 4 liegen (0,5 oder 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen to remove must be between 0 and 4</source>
        <translation>Die zu entfernende Menge Wasserstoff muss zwischen 0 und 4 liegen (0,5 oder 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration after the change must be between 0 and 4</source>
        <translation>Die Wasserstoffkonzentration nach der Änderung muss zwischen 0 und 4 liegen</translation>
    </message>
    <message>
        <source>The amount of Iodine to add must be between 0 and 4</source>
        <translation>Die hinzuzufügende Menge Iod muss zwischen 0 und 4 liegen (0,5 oder 0.5)</translation>
    </message>
    <message>
        <source>The amount of Iodine to remove must be between 0 and 4</source>
        <translation>Die zu entfernende Menge Iod muss zwischen 0 und 4 liegen (0,5 oder 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration after the change must be between 0 and 4</source>
        <translation>Die Iodkonzentration nach der Änderung muss zwischen 0 und 4 liegen</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to add must be between 0 and 4</source>
        <translation>Die hinzuzufügende Menge Iodwasserstoff muss zwischen 0 und 4 liegen (0,5 oder 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to remove must be between 0 and 4</source>
        <translation>Die zu entfernende Menge Iodwasserstoff muss zwischen 0 und 4 liegen (0,5 oder 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration after the change must be between 0 and 4</source>
        <translation>Die Iodwasserstoffkonzentration nach der Änderung muss zwischen 0 und 4 liegen</translation>
    </message>
    <message>
        <source>The volume factor must be between 0.25 and 4</source>
        <translation>Der Volumenfaktor muss zwischen 0,25 und 4 liegen (0,5 oder 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration must be between 1 and 0.0</source>
        <translation>Die Wasserstoffkonzentration muss zwischen 1 und 0,0 liegen (0,5 oder 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration must be between 1 and 0.0</source>
        <translation>Die Iodkonzentration muss zwischen 1 und 0,0 liegen (0,5 oder 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration must be between 2 and 0.0</source>
        <translation>Die Iodwasserstoffkonzentration muss zwischen 2 und 0,0 liegen (0,5 oder 0.5)</translation>
    </message>
    <message>
        <source>If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present</source>
        <translation>Ohne Iodwasserstoff müssen sowohl Wasserstoff als auch Iod vorhanden sein</translation>
    </message>
    <message>
        <source>Temperature must be between 250 and 450 degrees C.</source>
        <translation>Die Temperatur muss zwischen 250 und 450 °C liegen.</translation>
    </message>
    <message>
        <source>The share of iodine to label must be above 0 and at most 1</source>
        <translation>Der Anteil des zu markierenden Iods muss über 0 und höchstens 1 sein</translation>
    </message>
    <message>
        <source>There is no Iodine to label</source>
        <translation>Es ist kein Iod zum Markieren vorhanden</translation>
    </message>
    <message>
        <source>Iodine is labelled only once in an experiment</source>
        <translation>Iod wird in einem Versuch nur einmal markiert</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ExperimentControl</name>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Ändern…</translation>
    </message>
    <message>
        <source>With 1-second steps the runs end elsewhere, and these changes cannot be made there; they are left out: {changes}</source>
        <translation>Mit 1-Sekunden-Schritten enden die Durchläufe anderswo, und diese Änderungen sind dort nicht möglich; sie werden weggelassen: {changes}</translation>
    </message>
    <message>
        <source>Change the vessel and run another twenty hours</source>
        <translation>Gefäß ändern und weitere zwanzig Stunden simulieren</translation>
    </message>
    <message>
        <source>An experiment holds at most {changes} changes.</source>
        <translation>Ein Experiment fasst höchstens {changes} Änderungen.</translation>
    </message>
    <message>
        <source>The change {change} is undone.</source>
        <translation>Die Änderung {change} ist rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Back to the experiment before its last change</source>
        <translation>Zurück zum Experiment vor seiner letzten Änderung</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Letzte Änderung rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Sprache des Systems</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The run is on; pause it to read its steps</source>
        <translation>Der Durchlauf läuft; zum Ablesen der Schritte anhalten</translation>
    </message>
    <message>
        <source>Use the arrow keys to read the steps</source>
        <translation>Mit den Pfeiltasten die Schritte ablesen</translation>
    </message>
    <message>
        <source>The table and the description fill when the run is paused or has ended.</source>
        <translation>Tabelle und Beschreibung füllen sich, wenn der Durchlauf angehalten oder beendet ist.</translation>
    </message>
    <message>
        <source>A link that sets up this experiment</source>
        <translation>Ein Link, der dieses Experiment einrichtet</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Link to this experiment</source>
        <translation>Link zu diesem Experiment</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Values of the run</source>
        <translation>Werte des Durchlaufs</translation>
    </message>
    <message>
        <source>Run 20 more hours</source>
        <translation>20 Stunden weiter</translation>
    </message>
    <message>
        <source>Part of the link could not be used and was left out: </source>
        <translation>Ein Teil des Links war nicht verwendbar und wurde weggelassen: </translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Link kopiert.</translation>
    </message>
    <message>
        <source>Select the link and copy it.</source>
        <translation>Den Link markieren und kopieren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The curves can be heard once the run is paused or has ended.</source>
        <translation>Die Kurven sind zu hören, sobald der Durchlauf angehalten oder beendet ist.</translation>
    </message>
    <message>
        <source>Listening to {gas}: higher for more, a click each hour.</source>
        <translation>{gas} wird abgespielt: höher für mehr, ein Klick pro Stunde.</translation>
    </message>
    <message>
        <source>The picture could not be copied: </source>
        <translation>Das Bild konnte nicht kopiert werden: </translation>
    </message>
    <message>
        <source>The 80-bit arithmetic cannot be set up here.</source>
        <translation>Die 80-Bit-Arithmetik kann hier nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>Concentrations of H2, I2 and HI over twenty hours</source>
        <translation>Konzentrationen von H2, I2 und HI über zwanzig Stunden</translation>
    </message>
    <message>
        <source>Forward and reverse rates over twenty hours</source>
        <translation>Hin- und Rückreaktionsgeschwindigkeit über zwanzig Stunden</translation>
    </message>
    <message>
        <source>log10 Q and log10 K over twenty hours</source>
        <translation>log10 Q und log10 K über zwanzig Stunden</translation>
    </message>
    <message>
        <source>Next from the link: {change}</source>
        <translation>Nächster Schritt aus dem Link: {change}</translation>
    </message>
    <message>
        <source>Listen to a curve; the arrow keys choose the gas</source>
        <translation>Eine Kurve anhören; die Pfeiltasten wählen das Gas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Share of the labelled iodine in HI, beside full mixing</source>
        <translation>Anteil des markierten Iods in HI, neben vollständiger Durchmischung</translation>
    </message>
    <message>
        <source>Molecules of H2, I2 and HI in the vessel, beside their concentrations</source>
        <translation>Moleküle von H2, I2 und HI im Gefäß, neben ihren Konzentrationen</translation>
    </message>
</context>
<context>
    <name>PlotViewChoice</name>
    <message>
        <source>Rates</source>
        <extracomment>The view of the forward and reverse reaction rates.</extracomment>
        <translation>Geschwindigkeiten</translation>
    </message>
    <message>
        <source>Q and K</source>
        <translation>Q und K</translation>
    </message>
    <message>
        <source>Concentrations</source>
        <translation>Konzentrationen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Next View</source>
        <translation>Nächste Ansicht</translation>
    </message>
    <message>
        <source>Labelled Iodine</source>
        <extracomment>The view of the labelled iodine atoms&apos; share in HI.</extracomment>
        <translation>Markiertes Iod</translation>
    </message>
    <message>
        <source>Molecules</source>
        <extracomment>The view of the molecules in the vessel beside the concentrations.</extracomment>
        <translation>Moleküle</translation>
    </message>
</context>
<context>
    <name>PlotWords</name>
    <message>
        <source>{species} rises from {start} to {end} mol/L</source>
        <translation>{species} steigt von {start} auf {end} mol/L</translation>
    </message>
    <message>
        <source>{species} falls from {start} to {end} mol/L</source>
        <translation>{species} fällt von {start} auf {end} mol/L</translation>
    </message>
    <message>
        <source>{species} stays at {end} mol/L</source>
        <translation>{species} bleibt bei {end} mol/L</translation>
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
        <translation>Durchlauf {run}, ab {hour} h bei {temperature} °C:</translation>
    </message>
    <message>
        <source>The run lasts {time}.</source>
        <translation>Der Durchlauf dauert {time}.</translation>
    </message>
    <message>
        <source>At the end K = {k}; Q is undefined.</source>
        <translation>Am Ende ist K = {k}; Q ist nicht definiert.</translation>
    </message>
    <message>
        <source>Time (hours)</source>
        <translation>Zeit (Stunden)</translation>
    </message>
    <message>
        <source>Concentration (M)</source>
        <translation>Konzentration (M)</translation>
    </message>
    <message>
        <source>Rate ({unit})</source>
        <extracomment>The rates view&apos;s vertical axis title; {unit} &quot;mmol/(L·s)&quot;.</extracomment>
        <translation>Geschwindigkeit ({unit})</translation>
    </message>
    <message>
        <source>forward rate</source>
        <translation>Hinreaktion</translation>
    </message>
    <message>
        <source>reverse rate</source>
        <translation>Rückreaktion</translation>
    </message>
    <message>
        <source>{time} at {temperature}</source>
        <extracomment>{time} on the plot&apos;s axis, &quot;21:05&quot;; {temperature} &quot;400 °C&quot;.</extracomment>
        <translation>{time} bei {temperature}</translation>
    </message>
    <message>
        <source>forward {rate}</source>
        <extracomment>The reading of the forward reaction&apos;s rate: {rate} a number and its unit.</extracomment>
        <translation>hin {rate}</translation>
    </message>
    <message>
        <source>reverse {rate}</source>
        <translation>rück {rate}</translation>
    </message>
    <message>
        <source>forward/reverse {ratio}</source>
        <translation>hin/rück {ratio}</translation>
    </message>
    <message>
        <source>Time (h:min)</source>
        <translation>Zeit (h:min)</translation>
    </message>
    <message>
        <source>The run has ended. {values}. K = {k}, Q = {q}.</source>
        <extracomment>Spoken by a screen reader at the end of a run.</extracomment>
        <translation>Der Durchlauf ist beendet. {values}. K = {k}, Q = {q}.</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <extracomment>After K and Q on a plot whose runs were computed in steps of one second.</extracomment>
        <translation>1-Sekunden-Schritte</translation>
    </message>
    <message>
        <source>Below zero at {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps left a concentration below zero; {time} on the plot&apos;s axis, &quot;0:01&quot;; {temperature} &quot;425&quot;.</extracomment>
        <translation>Unter null bei {time}: ein 60-Sekunden-Schritt ist bei {temperature} °C zu lang</translation>
    </message>
    <message>
        <source>Its values cannot be trusted: run it again with 1-second steps.</source>
        <extracomment>Follows BelowZero in the description of such a run.</extracomment>
        <translation>Seinen Werten ist nicht zu trauen: führen Sie ihn mit 1-Sekunden-Schritten erneut aus.</translation>
    </message>
    <message>
        <source>Computed in 1-second steps.</source>
        <extracomment>Leads the description of a plot computed in steps of one second.</extracomment>
        <translation>In 1-Sekunden-Schritten berechnet.</translation>
    </message>
    <message>
        <source>Swings across K from {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps swing across the equilibrium to its end without settling; {time} on the plot&apos;s axis, &quot;0:05&quot;; {temperature} &quot;440&quot;.</extracomment>
        <translation>Schwingt ab {time} um K: ein 60-Sekunden-Schritt ist bei {temperature} °C zu lang</translation>
    </message>
    <message>
        <source>Paused at {time}</source>
        <extracomment>Spoken when a run is paused: {time} on the plot&apos;s axis, &quot;2:05&quot;.</extracomment>
        <translation>Angehalten bei {time}</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>Rate ({unit}), log scale</source>
        <extracomment>The rates view&apos;s vertical axis title where it is logarithmic; {unit} &quot;µmol/(L·s)&quot;.</extracomment>
        <translation>Geschwindigkeit ({unit}), logarithmisch</translation>
    </message>
    <message>
        <source>Q (log scale)</source>
        <extracomment>The Q view&apos;s vertical axis title.</extracomment>
        <translation>Q (logarithmisch)</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was added.</source>
        <extracomment>A change between runs: {hour} where it was made on the time axis, {amount} &quot;0.5&quot;.</extracomment>
        <translation>Bei {hour} h wurden {amount} mol/L {species} hinzugefügt.</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was removed.</source>
        <translation>Bei {hour} h wurden {amount} mol/L {species} entfernt.</translation>
    </message>
    <message>
        <source>At {hour} h, the temperature was set to {temperature} °C.</source>
        <translation>Bei {hour} h wurde die Temperatur auf {temperature} °C gesetzt.</translation>
    </message>
    <message>
        <source>At {hour} h, the volume was multiplied by {factor}.</source>
        <extracomment>{factor} &quot;0.5&quot;: every concentration is divided by it.</extracomment>
        <translation>Bei {hour} h wurde das Volumen mit {factor} multipliziert.</translation>
    </message>
    <message>
        <source>Q = {q} is below K = {k}, so the net reaction runs forward.</source>
        <extracomment>Q and K where a run starts; {q} may be &quot;0&quot; or &quot;∞&quot;.</extracomment>
        <translation>Q = {q} ist kleiner als K = {k}, also läuft die Nettoreaktion vorwärts.</translation>
    </message>
    <message>
        <source>Q = {q} is above K = {k}, so the net reaction runs back.</source>
        <translation>Q = {q} ist größer als K = {k}, also läuft die Nettoreaktion rückwärts.</translation>
    </message>
    <message>
        <source>Q = {q} equals K = {k}: nothing shifts.</source>
        <translation>Q = {q} ist gleich K = {k}: nichts verschiebt sich.</translation>
    </message>
    <message>
        <source>It reaches equilibrium (Q within 1 % of K) after {time}.</source>
        <extracomment>{time} from the run&apos;s start, &quot;3 h 10 min&quot;.</extracomment>
        <translation>Das Gleichgewicht (Q innerhalb 1 % von K) ist nach {time} erreicht.</translation>
    </message>
    <message>
        <source>It has not reached equilibrium after {time}: Q/K = {ratio}.</source>
        <extracomment>{ratio} Q/K at the run&apos;s end, &quot;0.013&quot;.</extracomment>
        <translation>Nach {time} ist das Gleichgewicht nicht erreicht: Q/K = {ratio}.</translation>
    </message>
    <message>
        <source>{time} after {change}</source>
        <extracomment>The table&apos;s row for the state a change left: {time} &quot;20:00&quot;; {change} &quot;+0.5 H2&quot;, &quot;400 °C&quot;, &quot;V ×0.5&quot;.</extracomment>
        <translation>{time} nach {change}</translation>
    </message>
    <message>
        <source>At {temperature} °C:</source>
        <extracomment>Leads the description of a plot of one run: K means nothing without its temperature.</extracomment>
        <translation>Bei {temperature} °C:</translation>
    </message>
    <message>
        <source>{h2} {i2} {hi} at {temperature}</source>
        <extracomment>A run kept for comparison, named at its end by its start: &quot;1 1 0 at 350 °C&quot; ({h2} {i2} {hi} the entered concentrations).</extracomment>
        <translation>{h2} {i2} {hi} bei {temperature}</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The log of runs: its columns&apos; headings, and how a run ended.</extracomment>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>ganz</translation>
    </message>
    <message>
        <source>failed step</source>
        <translation>Schritt gescheitert</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>Drawn behind for comparison: {runs}.</source>
        <extracomment>The described plot&apos;s last sentence where runs are kept for comparison: {runs} each KeptEnding, after semicolons.</extracomment>
        <translation>Zum Vergleich dahinter gezeichnet: {runs}.</translation>
    </message>
    <message>
        <source>{run}, ending with H2 {h2}, I2 {i2}, HI {hi} mol/L</source>
        <translation>{run}, endet mit H2 {h2}, I2 {i2}, HI {hi} mol/L</translation>
    </message>
    <message>
        <source>At {hour} h, a share of {share} of the iodine atoms in I2 was labelled.</source>
        <extracomment>{share} &quot;0.5&quot;: the share of the iodine atoms then in I2 that were labelled.</extracomment>
        <translation>Bei {hour} h wurde ein Anteil von {share} der Iodatome in I2 markiert.</translation>
    </message>
    <message>
        <source>Labelled iodine in HI (%)</source>
        <extracomment>The labelled-iodine view&apos;s vertical axis title.</extracomment>
        <translation>Markiertes Iod in HI (%)</translation>
    </message>
    <message>
        <source>labelled iodine in HI</source>
        <extracomment>The labelled-iodine view&apos;s key: its curve, and its line at the share full mixing gives.</extracomment>
        <translation>markiertes Iod in HI</translation>
    </message>
    <message>
        <source>full mixing</source>
        <translation>vollständige Durchmischung</translation>
    </message>
    <message>
        <source>in HI {share}</source>
        <extracomment>The labelled-iodine view&apos;s readings: {share} a percentage, &quot;71.2 %&quot;.</extracomment>
        <translation>in HI {share}</translation>
    </message>
    <message>
        <source>full mixing {share}</source>
        <translation>vollständige Durchmischung {share}</translation>
    </message>
    <message>
        <source>no iodine labelled yet</source>
        <translation>noch kein Iod markiert</translation>
    </message>
    <message>
        <source>The concentrations stayed within 0.1 % of where they started.</source>
        <extracomment>A run with labelled iodine whose concentrations did not move.</extracomment>
        <translation>Die Konzentrationen blieben bis auf 0,1 % bei ihren Anfangswerten.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI rose from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <extracomment>{start} and {end} whole percentages; {time} &quot;5 h 10 min&quot;; {mixed} the percentage full mixing gives.</extracomment>
        <translation>Der Anteil des markierten Iods in HI stieg in {time} von {start} % auf {end} %; vollständige Durchmischung ergibt {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI fell from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <translation>Der Anteil des markierten Iods in HI fiel in {time} von {start} % auf {end} %; vollständige Durchmischung ergibt {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI went from {start} % to {end} %, as full mixing gives.</source>
        <extracomment>The labelled share where it keeps with full mixing all along: {start}, {end} percentages.</extracomment>
        <translation>Der Anteil des markierten Iods in HI ging von {start} % auf {end} %, wie es vollständige Durchmischung ergibt.</translation>
    </message>
    <message>
        <source>In the vessel at {time}: {h2} H2, {i2} I2 and {hi} HI molecules, {count} per mol/L. In the hour before, {forward} reactions ran forward and {reverse} back.</source>
        <extracomment>The molecules view&apos;s vessel, told at the end of the described plot: {time} &quot;20:00&quot;; {h2}, {i2}, {hi} numbers of molecules; {count} molecules per mol/L; {forward} and {reverse} the reactions each way in the hour before.</extracomment>
        <translation>Im Gefäß um {time}: {h2} H2-, {i2} I2- und {hi} HI-Moleküle, {count} pro mol/L. In der Stunde davor liefen {forward} Reaktionen vorwärts und {reverse} zurück.</translation>
    </message>
    <message>
        <source>{count} molecules per mol/L</source>
        <extracomment>The molecules view: how many molecules stand for 1 mol/L, {count} &quot;100&quot;.</extracomment>
        <translation>{count} Moleküle pro mol/L</translation>
    </message>
    <message>
        <source>I* in HI: {hi} of {all}</source>
        <extracomment>The molecules view: the labelled iodine atoms ({hi} of {all}) now in HI.</extracomment>
        <translation>I* in HI: {hi} von {all}</translation>
    </message>
    <message>
        <source>last hour: {forward} forward, {reverse} reverse</source>
        <extracomment>The molecules view: the reactions each way over the last hour shown.</extracomment>
        <translation>letzte Stunde: {forward} vorwärts, {reverse} rückwärts</translation>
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
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>The table and the description are shown below the plot.</source>
        <translation>Tabelle und Beschreibung stehen unter dem Diagramm.</translation>
    </message>
    <message>
        <source>View: {view}.</source>
        <translation>Ansicht: {view}.</translation>
    </message>
    <message>
        <source>Projector Colours on.</source>
        <translation>Beamerfarben an.</translation>
    </message>
    <message>
        <source>Projector Colours off.</source>
        <translation>Beamerfarben aus.</translation>
    </message>
    <message>
        <source>Less Motion on: the molecules stand still between their reactions.</source>
        <translation>Weniger Bewegung an: Die Moleküle stehen zwischen ihren Reaktionen still.</translation>
    </message>
    <message>
        <source>Less Motion off.</source>
        <translation>Weniger Bewegung aus.</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>No run has been shown yet.</source>
        <translation>Noch wurde kein Lauf gezeigt.</translation>
    </message>
    <message>
        <source>The runs shown, one row per showing</source>
        <translation>Die gezeigten Läufe, eine Zeile je Anzeige</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Läufe speichern</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Runs…</source>
        <translation>Läufe…</translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Daten speichern…</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
</context>
<context>
    <name>RunTableDialog</name>
    <message>
        <source>Table and Description</source>
        <translation>Tabelle und Beschreibung</translation>
    </message>
    <message>
        <source>Values of the run, one row per hour</source>
        <translation>Werte des Durchlaufs, eine Zeile pro Stunde</translation>
    </message>
</context>
<context>
    <name>RunValues</name>
    <message>
        <source>Table and Description…</source>
        <translation>Tabelle und Beschreibung…</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>&quot;{file}&quot; could not be saved: {reason}</source>
        <translation>„{file}“ konnte nicht gespeichert werden: {reason}</translation>
    </message>
</context>
<context>
    <name>SingleKeys</name>
    <message>
        <source>Single-Key Shortcuts</source>
        <translation>Tastenkürzel mit einer Taste</translation>
    </message>
</context>
<context>
    <name>StepLengthMenu</name>
    <message>
        <source>&amp;Steps</source>
        <translation>&amp;Schritte</translation>
    </message>
    <message>
        <source>60-second steps (as designed)</source>
        <translation>60-Sekunden-Schritte (wie entworfen)</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <translation>1-Sekunden-Schritte</translation>
    </message>
</context>
<context>
    <name>StepNotice</name>
    <message>
        <source>Run again with 1-second steps</source>
        <translation>Mit 1-Sekunden-Schritten erneut ausführen</translation>
    </message>
    <message>
        <source>The same experiment, each minute made of 60 steps of one second</source>
        <translation>Dasselbe Experiment, jede Minute aus 60 Schritten von einer Sekunde</translation>
    </message>
</context>
<context>
    <name>TShowGraph</name>
    <message>
        <source>Click mouse on screen to resume</source>
        <translation>Zum Fortsetzen mit der Maus auf den Bildschirm klicken</translation>
    </message>
    <message>
        <source>Click mouse on screen to pause</source>
        <translation>Zum Anhalten mit der Maus auf den Bildschirm klicken</translation>
    </message>
    <message>
        <source>Graph of results</source>
        <translation>Diagramm der Ergebnisse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tap to resume</source>
        <translation>Zum Fortsetzen tippen</translation>
    </message>
    <message>
        <source>Tap to pause</source>
        <translation>Zum Anhalten tippen</translation>
    </message>
</context>
<context>
    <name>TStartUP</name>
    <message>
        <source>Hydrogen - Iodine - Hydrogen Iodide Equilibrium</source>
        <translation>Gleichgewicht Wasserstoff – Iod – Iodwasserstoff</translation>
    </message>
    <message>
        <source>Enter values for hydrogen, iodine, and hydrogen iodide concentrations.</source>
        <translation>Konzentrationen von Wasserstoff, Iod und Iodwasserstoff eingeben.</translation>
    </message>
    <message>
        <source>Allowed temperatures are from 250 to 450 deg. C.</source>
        <translation>Erlaubte Temperaturen: 250 bis 450 °C.</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>Diagramm zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hydrogen gas starting concentration (M)</source>
        <translation>Anfangskonzentration Wasserstoff (M)</translation>
    </message>
    <message>
        <source>Iodine gas starting concentration (M)</source>
        <translation>Anfangskonzentration Iod (M)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide starting concentration (M)</source>
        <translation>Anfangskonzentration Iodwasserstoff (M)</translation>
    </message>
    <message>
        <source>Temperature (deg C )</source>
        <translation>Temperatur (°C)</translation>
    </message>
</context>
<context>
    <name>ViewActions</name>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Projector Colours</source>
        <translation>Beamerfarben</translation>
    </message>
    <message>
        <source>Less Motion</source>
        <extracomment>The molecules view&apos;s molecules stand still between their reactions.</extracomment>
        <translation>Weniger Bewegung</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
</context>
</TS>
