<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AccessiblePlot</name>
    <message>
        <source>Plot: {view}</source>
        <extracomment>What a screen reader calls the plot; {view} the view: &quot;Concentrations&quot;.</extracomment>
        <translation>Grafiek: {view}</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>The concentration and temperature data you have entered cannot be plotted as it causes a mathematical overflow error.</source>
        <translation>De ingevoerde concentraties en temperatuur kunnen niet worden getekend, omdat ze een wiskundige overloop veroorzaken.</translation>
    </message>
</context>
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Overloop bij drijvendekommaberekening</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Deling door nul bij drijvendekommaberekening</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>A&amp;dd a gas</source>
        <translation>Gas &amp;toevoegen</translation>
    </message>
    <message>
        <source>A&amp;mount (M):</source>
        <translation>&amp;Hoeveelheid (M):</translation>
    </message>
    <message>
        <source>0 to 4 mol/L</source>
        <translation>0 tot 4 mol/L</translation>
    </message>
    <message>
        <source>&amp;Remove a gas</source>
        <translation>Gas ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>0 to 4 mol/L, no more than there is</source>
        <translation>0 tot 4 mol/L, niet meer dan er is</translation>
    </message>
    <message>
        <source>New &amp;temperature</source>
        <translation>Nieuwe t&amp;emperatuur</translation>
    </message>
    <message>
        <source>Te&amp;mperature (°C):</source>
        <translation>Tem&amp;peratuur (°C):</translation>
    </message>
    <message>
        <source>250 to 450 °C</source>
        <translation>250 tot 450 °C</translation>
    </message>
    <message>
        <source>New &amp;volume</source>
        <translation>Nieuw &amp;volume</translation>
    </message>
    <message>
        <source>&amp;Factor (volume ×):</source>
        <translation>&amp;Factor (volume ×):</translation>
    </message>
    <message>
        <source>0.25 to 4: 0.5 halves the volume, 2 doubles it</source>
        <translation>0,25 tot 4: 0,5 halveert het volume, 2 verdubbelt het</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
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
        <translation>Na deze proef het vat wijzigen:</translation>
    </message>
    <message>
        <source>&amp;Label iodine</source>
        <translation>Jood &amp;merken</translation>
    </message>
    <message>
        <source>&amp;Share labelled:</source>
        <translation>&amp;Aandeel gemerkt:</translation>
    </message>
    <message>
        <source>above 0, at most 1: the share of the iodine atoms now in I2; once</source>
        <translation>boven 0, ten hoogste 1: het aandeel van de joodatomen die nu in I2 zitten; één keer</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Close and discard this experiment of {runs} runs?</source>
        <translation>Dit experiment van {runs} proeven sluiten en verwerpen?</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Open houden</translation>
    </message>
</context>
<context>
    <name>ComparisonControl</name>
    <message>
        <source>The comparison is cleared.</source>
        <translation>De vergelijking is leeggemaakt.</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>Bewaren om te vergelijken</translation>
    </message>
    <message>
        <source>Clear Comparison</source>
        <translation>Vergelijking leegmaken</translation>
    </message>
    <message>
        <source>{run} is kept for comparison ({count} of {most}); the next runs are drawn in front of it.</source>
        <translation>{run} wordt bewaard om te vergelijken ({count} van {most}); de volgende runs worden ervoor getekend.</translation>
    </message>
    <message>
        <source>{run} is kept already.</source>
        <translation>{run} wordt al bewaard.</translation>
    </message>
    <message>
        <source>A comparison holds at most {most} runs; Clear Comparison makes room.</source>
        <translation>Een vergelijking bevat hoogstens {most} runs; ‘Vergelijking leegmaken’ maakt ruimte.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>The amount of Hydrogen to add must be between 0 and 4</source>
        <translation>De toe te voegen hoeveelheid waterstof moet tussen 0 en 4 liggen (0,5 of 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen to remove must be between 0 and 4</source>
        <translation>De te verwijderen hoeveelheid waterstof moet tussen 0 en 4 liggen (0,5 of 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration after the change must be between 0 and 4</source>
        <translation>De waterstofconcentratie na de wijziging moet tussen 0 en 4 liggen</translation>
    </message>
    <message>
        <source>The amount of Iodine to add must be between 0 and 4</source>
        <translation>De toe te voegen hoeveelheid jood moet tussen 0 en 4 liggen (0,5 of 0.5)</translation>
    </message>
    <message>
        <source>The amount of Iodine to remove must be between 0 and 4</source>
        <translation>De te verwijderen hoeveelheid jood moet tussen 0 en 4 liggen (0,5 of 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration after the change must be between 0 and 4</source>
        <translation>De joodconcentratie na de wijziging moet tussen 0 en 4 liggen</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to add must be between 0 and 4</source>
        <translation>De toe te voegen hoeveelheid waterstofjodide moet tussen 0 en 4 liggen (0,5 of 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to remove must be between 0 and 4</source>
        <translation>De te verwijderen hoeveelheid waterstofjodide moet tussen 0 en 4 liggen (0,5 of 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration after the change must be between 0 and 4</source>
        <translation>De waterstofjodideconcentratie na de wijziging moet tussen 0 en 4 liggen</translation>
    </message>
    <message>
        <source>The volume factor must be between 0.25 and 4</source>
        <translation>De volumefactor moet tussen 0,25 en 4 liggen (0,5 of 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration must be between 1 and 0.0</source>
        <translation>De waterstofconcentratie moet tussen 1 en 0,0 liggen (0,5 of 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration must be between 1 and 0.0</source>
        <translation>De joodconcentratie moet tussen 1 en 0,0 liggen (0,5 of 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration must be between 2 and 0.0</source>
        <translation>De waterstofjodideconcentratie moet tussen 2 en 0,0 liggen (0,5 of 0.5)</translation>
    </message>
    <message>
        <source>If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present</source>
        <translation>Zonder waterstofjodide moeten zowel waterstof als jood aanwezig zijn</translation>
    </message>
    <message>
        <source>Temperature must be between 250 and 450 degrees C.</source>
        <translation>De temperatuur moet tussen 250 en 450 °C liggen.</translation>
    </message>
    <message>
        <source>The share of iodine to label must be above 0 and at most 1</source>
        <translation>Het aandeel jood om te merken moet boven 0 en ten hoogste 1 zijn</translation>
    </message>
    <message>
        <source>There is no Iodine to label</source>
        <translation>Er is geen jood om te merken</translation>
    </message>
    <message>
        <source>Iodine is labelled only once in an experiment</source>
        <translation>Jood wordt in een experiment maar één keer gemerkt</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>ExperimentControl</name>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Wijzigen…</translation>
    </message>
    <message>
        <source>With 1-second steps the runs end elsewhere, and these changes cannot be made there; they are left out: {changes}</source>
        <translation>Met stappen van 1 seconde eindigen de runs elders, en deze wijzigingen kunnen daar niet worden gemaakt; ze worden weggelaten: {changes}</translation>
    </message>
    <message>
        <source>Change the vessel and run another twenty hours</source>
        <translation>Het vat wijzigen en nog twintig uur simuleren</translation>
    </message>
    <message>
        <source>An experiment holds at most {changes} changes.</source>
        <translation>Een experiment bevat hoogstens {changes} wijzigingen.</translation>
    </message>
    <message>
        <source>The change {change} is undone.</source>
        <translation>De wijziging {change} is ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>Back to the experiment before its last change</source>
        <translation>Terug naar het experiment vóór de laatste wijziging</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Laatste wijziging ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Terugdraaien</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Taal van het systeem</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The run is on; pause it to read its steps</source>
        <translation>De proef loopt; pauzeer om de stappen af te lezen</translation>
    </message>
    <message>
        <source>Use the arrow keys to read the steps</source>
        <translation>Lees de stappen af met de pijltoetsen</translation>
    </message>
    <message>
        <source>The table and the description fill when the run is paused or has ended.</source>
        <translation>De tabel en de beschrijving vullen zich als de proef gepauzeerd of afgelopen is.</translation>
    </message>
    <message>
        <source>A link that sets up this experiment</source>
        <translation>Een link die deze proef klaarzet</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Link to this experiment</source>
        <translation>Link naar deze proef</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Luisteren</translation>
    </message>
    <message>
        <source>Values of the run</source>
        <translation>Waarden van de proef</translation>
    </message>
    <message>
        <source>Run 20 more hours</source>
        <translation>Nog 20 uur</translation>
    </message>
    <message>
        <source>Part of the link could not be used and was left out: </source>
        <translation>Een deel van de link was niet bruikbaar en is weggelaten: </translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Link gekopieerd.</translation>
    </message>
    <message>
        <source>Select the link and copy it.</source>
        <translation>Selecteer de link en kopieer hem.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The curves can be heard once the run is paused or has ended.</source>
        <translation>De curven zijn te horen zodra de proef gepauzeerd of afgelopen is.</translation>
    </message>
    <message>
        <source>Listening to {gas}: higher for more, a click each hour.</source>
        <translation>{gas} klinkt: hoger voor meer, een klik per uur.</translation>
    </message>
    <message>
        <source>The picture could not be copied: </source>
        <translation>De afbeelding kon niet worden gekopieerd: </translation>
    </message>
    <message>
        <source>The 80-bit arithmetic cannot be set up here.</source>
        <translation>De 80-bits rekenkunde kan hier niet worden ingesteld.</translation>
    </message>
    <message>
        <source>Concentrations of H2, I2 and HI over twenty hours</source>
        <translation>Concentraties van H2, I2 en HI over twintig uur</translation>
    </message>
    <message>
        <source>Forward and reverse rates over twenty hours</source>
        <translation>Snelheid heen en terug over twintig uur</translation>
    </message>
    <message>
        <source>log10 Q and log10 K over twenty hours</source>
        <translation>log10 Q en log10 K over twintig uur</translation>
    </message>
    <message>
        <source>Next from the link: {change}</source>
        <translation>Volgende uit de link: {change}</translation>
    </message>
    <message>
        <source>Listen to a curve; the arrow keys choose the gas</source>
        <translation>Naar een curve luisteren; de pijltoetsen kiezen het gas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Share of the labelled iodine in HI, beside full mixing</source>
        <translation>Aandeel van het gemerkte jood in HI, naast volledige menging</translation>
    </message>
    <message>
        <source>Molecules of H2, I2 and HI in the vessel, beside their concentrations</source>
        <translation>Moleculen H2, I2 en HI in het vat, naast hun concentraties</translation>
    </message>
</context>
<context>
    <name>PlotViewChoice</name>
    <message>
        <source>Rates</source>
        <extracomment>The view of the forward and reverse reaction rates.</extracomment>
        <translation>Snelheden</translation>
    </message>
    <message>
        <source>Q and K</source>
        <translation>Q en K</translation>
    </message>
    <message>
        <source>Concentrations</source>
        <translation>Concentraties</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Next View</source>
        <translation>Volgende weergave</translation>
    </message>
    <message>
        <source>Labelled Iodine</source>
        <extracomment>The view of the labelled iodine atoms&apos; share in HI.</extracomment>
        <translation>Gemerkt jood</translation>
    </message>
    <message>
        <source>Molecules</source>
        <extracomment>The view of the molecules in the vessel beside the concentrations.</extracomment>
        <translation>Moleculen</translation>
    </message>
</context>
<context>
    <name>PlotWords</name>
    <message>
        <source>{species} rises from {start} to {end} mol/L</source>
        <translation>{species} stijgt van {start} tot {end} mol/L</translation>
    </message>
    <message>
        <source>{species} falls from {start} to {end} mol/L</source>
        <translation>{species} daalt van {start} tot {end} mol/L</translation>
    </message>
    <message>
        <source>{species} stays at {end} mol/L</source>
        <translation>{species} blijft op {end} mol/L</translation>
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
        <translation>Proef {run}, vanaf {hour} h bij {temperature} °C:</translation>
    </message>
    <message>
        <source>The run lasts {time}.</source>
        <translation>De proef duurt {time}.</translation>
    </message>
    <message>
        <source>At the end K = {k}; Q is undefined.</source>
        <translation>Aan het eind is K = {k}; Q is niet gedefinieerd.</translation>
    </message>
    <message>
        <source>Time (hours)</source>
        <translation>Tijd (uren)</translation>
    </message>
    <message>
        <source>Concentration (M)</source>
        <translation>Concentratie (M)</translation>
    </message>
    <message>
        <source>Rate ({unit})</source>
        <extracomment>The rates view&apos;s vertical axis title; {unit} &quot;mmol/(L·s)&quot;.</extracomment>
        <translation>Snelheid ({unit})</translation>
    </message>
    <message>
        <source>forward rate</source>
        <translation>snelheid heen</translation>
    </message>
    <message>
        <source>reverse rate</source>
        <translation>snelheid terug</translation>
    </message>
    <message>
        <source>{time} at {temperature}</source>
        <extracomment>{time} on the plot&apos;s axis, &quot;21:05&quot;; {temperature} &quot;400 °C&quot;.</extracomment>
        <translation>{time} bij {temperature}</translation>
    </message>
    <message>
        <source>forward {rate}</source>
        <extracomment>The reading of the forward reaction&apos;s rate: {rate} a number and its unit.</extracomment>
        <translation>heen {rate}</translation>
    </message>
    <message>
        <source>reverse {rate}</source>
        <translation>terug {rate}</translation>
    </message>
    <message>
        <source>forward/reverse {ratio}</source>
        <translation>heen/terug {ratio}</translation>
    </message>
    <message>
        <source>Time (h:min)</source>
        <translation>Tijd (h:min)</translation>
    </message>
    <message>
        <source>The run has ended. {values}. K = {k}, Q = {q}.</source>
        <extracomment>Spoken by a screen reader at the end of a run.</extracomment>
        <translation>De proef is afgelopen. {values}. K = {k}, Q = {q}.</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <extracomment>After K and Q on a plot whose runs were computed in steps of one second.</extracomment>
        <translation>stappen van 1 seconde</translation>
    </message>
    <message>
        <source>Below zero at {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps left a concentration below zero; {time} on the plot&apos;s axis, &quot;0:01&quot;; {temperature} &quot;425&quot;.</extracomment>
        <translation>Onder nul bij {time}: een stap van 60 seconden is te lang bij {temperature} °C</translation>
    </message>
    <message>
        <source>Its values cannot be trusted: run it again with 1-second steps.</source>
        <extracomment>Follows BelowZero in the description of such a run.</extracomment>
        <translation>De waarden zijn niet betrouwbaar: voer het opnieuw uit met stappen van 1 seconde.</translation>
    </message>
    <message>
        <source>Computed in 1-second steps.</source>
        <extracomment>Leads the description of a plot computed in steps of one second.</extracomment>
        <translation>Berekend in stappen van 1 seconde.</translation>
    </message>
    <message>
        <source>Swings across K from {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps swing across the equilibrium to its end without settling; {time} on the plot&apos;s axis, &quot;0:05&quot;; {temperature} &quot;440&quot;.</extracomment>
        <translation>Schommelt rond K vanaf {time}: een stap van 60 seconden is te lang bij {temperature} °C</translation>
    </message>
    <message>
        <source>Paused at {time}</source>
        <extracomment>Spoken when a run is paused: {time} on the plot&apos;s axis, &quot;2:05&quot;.</extracomment>
        <translation>Gepauzeerd op {time}</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Hervat</translation>
    </message>
    <message>
        <source>Rate ({unit}), log scale</source>
        <extracomment>The rates view&apos;s vertical axis title where it is logarithmic; {unit} &quot;µmol/(L·s)&quot;.</extracomment>
        <translation>Snelheid ({unit}), logaritmische schaal</translation>
    </message>
    <message>
        <source>Q (log scale)</source>
        <extracomment>The Q view&apos;s vertical axis title.</extracomment>
        <translation>Q (logaritmische schaal)</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was added.</source>
        <extracomment>A change between runs: {hour} where it was made on the time axis, {amount} &quot;0.5&quot;.</extracomment>
        <translation>Bij {hour} h werd {amount} mol/L {species} toegevoegd.</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was removed.</source>
        <translation>Bij {hour} h werd {amount} mol/L {species} verwijderd.</translation>
    </message>
    <message>
        <source>At {hour} h, the temperature was set to {temperature} °C.</source>
        <translation>Bij {hour} h werd de temperatuur op {temperature} °C gezet.</translation>
    </message>
    <message>
        <source>At {hour} h, the volume was multiplied by {factor}.</source>
        <extracomment>{factor} &quot;0.5&quot;: every concentration is divided by it.</extracomment>
        <translation>Bij {hour} h werd het volume met {factor} vermenigvuldigd.</translation>
    </message>
    <message>
        <source>Q = {q} is below K = {k}, so the net reaction runs forward.</source>
        <extracomment>Q and K where a run starts; {q} may be &quot;0&quot; or &quot;∞&quot;.</extracomment>
        <translation>Q = {q} is kleiner dan K = {k}, dus de nettoreactie loopt vooruit.</translation>
    </message>
    <message>
        <source>Q = {q} is above K = {k}, so the net reaction runs back.</source>
        <translation>Q = {q} is groter dan K = {k}, dus de nettoreactie loopt terug.</translation>
    </message>
    <message>
        <source>Q = {q} equals K = {k}: nothing shifts.</source>
        <translation>Q = {q} is gelijk aan K = {k}: er verschuift niets.</translation>
    </message>
    <message>
        <source>It reaches equilibrium (Q within 1 % of K) after {time}.</source>
        <extracomment>{time} from the run&apos;s start, &quot;3 h 10 min&quot;.</extracomment>
        <translation>Het evenwicht (Q binnen 1 % van K) is na {time} bereikt.</translation>
    </message>
    <message>
        <source>It has not reached equilibrium after {time}: Q/K = {ratio}.</source>
        <extracomment>{ratio} Q/K at the run&apos;s end, &quot;0.013&quot;.</extracomment>
        <translation>Na {time} is het evenwicht niet bereikt: Q/K = {ratio}.</translation>
    </message>
    <message>
        <source>{time} after {change}</source>
        <extracomment>The table&apos;s row for the state a change left: {time} &quot;20:00&quot;; {change} &quot;+0.5 H2&quot;, &quot;400 °C&quot;, &quot;V ×0.5&quot;.</extracomment>
        <translation>{time} na {change}</translation>
    </message>
    <message>
        <source>At {temperature} °C:</source>
        <extracomment>Leads the description of a plot of one run: K means nothing without its temperature.</extracomment>
        <translation>Bij {temperature} °C:</translation>
    </message>
    <message>
        <source>{h2} {i2} {hi} at {temperature}</source>
        <extracomment>A run kept for comparison, named at its end by its start: &quot;1 1 0 at 350 °C&quot; ({h2} {i2} {hi} the entered concentrations).</extracomment>
        <translation>{h2} {i2} {hi} bij {temperature}</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The log of runs: its columns&apos; headings, and how a run ended.</extracomment>
        <translation>Run</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Stappen</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Wijzigingen</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>volledig</translation>
    </message>
    <message>
        <source>failed step</source>
        <translation>stap mislukt</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>overloop</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>gesloten</translation>
    </message>
    <message>
        <source>Drawn behind for comparison: {runs}.</source>
        <extracomment>The described plot&apos;s last sentence where runs are kept for comparison: {runs} each KeptEnding, after semicolons.</extracomment>
        <translation>Erachter getekend om te vergelijken: {runs}.</translation>
    </message>
    <message>
        <source>{run}, ending with H2 {h2}, I2 {i2}, HI {hi} mol/L</source>
        <translation>{run}, eindigend met H2 {h2}, I2 {i2}, HI {hi} mol/L</translation>
    </message>
    <message>
        <source>At {hour} h, a share of {share} of the iodine atoms in I2 was labelled.</source>
        <extracomment>{share} &quot;0.5&quot;: the share of the iodine atoms then in I2 that were labelled.</extracomment>
        <translation>Bij {hour} h werd een aandeel van {share} van de joodatomen in I2 gemerkt.</translation>
    </message>
    <message>
        <source>Labelled iodine in HI (%)</source>
        <extracomment>The labelled-iodine view&apos;s vertical axis title.</extracomment>
        <translation>Gemerkt jood in HI (%)</translation>
    </message>
    <message>
        <source>labelled iodine in HI</source>
        <extracomment>The labelled-iodine view&apos;s key: its curve, and its line at the share full mixing gives.</extracomment>
        <translation>gemerkt jood in HI</translation>
    </message>
    <message>
        <source>full mixing</source>
        <translation>volledige menging</translation>
    </message>
    <message>
        <source>in HI {share}</source>
        <extracomment>The labelled-iodine view&apos;s readings: {share} a percentage, &quot;71.2 %&quot;.</extracomment>
        <translation>in HI {share}</translation>
    </message>
    <message>
        <source>full mixing {share}</source>
        <translation>volledige menging {share}</translation>
    </message>
    <message>
        <source>no iodine labelled yet</source>
        <translation>nog geen jood gemerkt</translation>
    </message>
    <message>
        <source>The concentrations stayed within 0.1 % of where they started.</source>
        <extracomment>A run with labelled iodine whose concentrations did not move.</extracomment>
        <translation>De concentraties bleven binnen 0,1 % van hun beginwaarden.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI rose from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <extracomment>{start} and {end} whole percentages; {time} &quot;5 h 10 min&quot;; {mixed} the percentage full mixing gives.</extracomment>
        <translation>Het aandeel gemerkt jood in HI steeg in {time} van {start} % naar {end} %; volledige menging geeft {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI fell from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <translation>Het aandeel gemerkt jood in HI daalde in {time} van {start} % naar {end} %; volledige menging geeft {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI went from {start} % to {end} %, as full mixing gives.</source>
        <extracomment>The labelled share where it keeps with full mixing all along: {start}, {end} percentages.</extracomment>
        <translation>Het aandeel gemerkt jood in HI ging van {start} % naar {end} %, zoals volledige menging geeft.</translation>
    </message>
    <message>
        <source>In the vessel at {time}: {h2} H2, {i2} I2 and {hi} HI molecules, {count} per mol/L. In the hour before, {forward} reactions ran forward and {reverse} back.</source>
        <extracomment>The molecules view&apos;s vessel, told at the end of the described plot: {time} &quot;20:00&quot;; {h2}, {i2}, {hi} numbers of molecules; {count} molecules per mol/L; {forward} and {reverse} the reactions each way in the hour before.</extracomment>
        <translation>In het vat om {time}: {h2} H2-, {i2} I2- en {hi} HI-moleculen, {count} per mol/L. In het uur ervoor verliepen {forward} reacties heen en {reverse} terug.</translation>
    </message>
    <message>
        <source>{count} molecules per mol/L</source>
        <extracomment>The molecules view: how many molecules stand for 1 mol/L, {count} &quot;100&quot;.</extracomment>
        <translation>{count} moleculen per mol/L</translation>
    </message>
    <message>
        <source>I* in HI: {hi} of {all}</source>
        <extracomment>The molecules view: the labelled iodine atoms ({hi} of {all}) now in HI.</extracomment>
        <translation>I* in HI: {hi} van {all}</translation>
    </message>
    <message>
        <source>last hour: {forward} forward, {reverse} reverse</source>
        <extracomment>The molecules view: the reactions each way over the last hour shown.</extracomment>
        <translation>laatste uur: {forward} heen, {reverse} terug</translation>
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
        <translation>&amp;Opnieuw</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>The table and the description are shown below the plot.</source>
        <translation>De tabel en de beschrijving staan onder de grafiek.</translation>
    </message>
    <message>
        <source>View: {view}.</source>
        <translation>Weergave: {view}.</translation>
    </message>
    <message>
        <source>Projector Colours on.</source>
        <translation>Projectorkleuren aan.</translation>
    </message>
    <message>
        <source>Projector Colours off.</source>
        <translation>Projectorkleuren uit.</translation>
    </message>
    <message>
        <source>Less Motion on: the molecules stand still between their reactions.</source>
        <translation>Minder beweging aan: de moleculen staan stil tussen hun reacties.</translation>
    </message>
    <message>
        <source>Less Motion off.</source>
        <translation>Minder beweging uit.</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Runs</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>No run has been shown yet.</source>
        <translation>Er is nog geen run getoond.</translation>
    </message>
    <message>
        <source>The runs shown, one row per showing</source>
        <translation>De getoonde runs, één rij per weergave</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Runs opslaan</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>Runs…</source>
        <translation>Runs…</translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Copy Picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Afbeelding opslaan…</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Gegevens opslaan…</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-tabellen (*.csv)</translation>
    </message>
</context>
<context>
    <name>RunTableDialog</name>
    <message>
        <source>Table and Description</source>
        <translation>Tabel en beschrijving</translation>
    </message>
    <message>
        <source>Values of the run, one row per hour</source>
        <translation>Waarden van de proef, één rij per uur</translation>
    </message>
</context>
<context>
    <name>RunValues</name>
    <message>
        <source>Table and Description…</source>
        <translation>Tabel en beschrijving…</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>&quot;{file}&quot; could not be saved: {reason}</source>
        <translation>‘{file}’ kon niet worden opgeslagen: {reason}</translation>
    </message>
</context>
<context>
    <name>SingleKeys</name>
    <message>
        <source>Single-Key Shortcuts</source>
        <translation>Sneltoetsen met één toets</translation>
    </message>
</context>
<context>
    <name>StepLengthMenu</name>
    <message>
        <source>&amp;Steps</source>
        <translation>&amp;Stappen</translation>
    </message>
    <message>
        <source>60-second steps (as designed)</source>
        <translation>stappen van 60 seconden (zoals ontworpen)</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <translation>stappen van 1 seconde</translation>
    </message>
</context>
<context>
    <name>StepNotice</name>
    <message>
        <source>Run again with 1-second steps</source>
        <translation>Opnieuw uitvoeren met stappen van 1 seconde</translation>
    </message>
    <message>
        <source>The same experiment, each minute made of 60 steps of one second</source>
        <translation>Hetzelfde experiment, elke minuut opgebouwd uit 60 stappen van één seconde</translation>
    </message>
</context>
<context>
    <name>TShowGraph</name>
    <message>
        <source>Click mouse on screen to resume</source>
        <translation>Klik op het scherm om verder te gaan</translation>
    </message>
    <message>
        <source>Click mouse on screen to pause</source>
        <translation>Klik op het scherm om te pauzeren</translation>
    </message>
    <message>
        <source>Graph of results</source>
        <translation>Grafiek van de resultaten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Tap to resume</source>
        <translation>Tik om verder te gaan</translation>
    </message>
    <message>
        <source>Tap to pause</source>
        <translation>Tik om te pauzeren</translation>
    </message>
</context>
<context>
    <name>TStartUP</name>
    <message>
        <source>Hydrogen - Iodine - Hydrogen Iodide Equilibrium</source>
        <translation>Evenwicht waterstof – jood – waterstofjodide</translation>
    </message>
    <message>
        <source>Enter values for hydrogen, iodine, and hydrogen iodide concentrations.</source>
        <translation>Voer de concentraties van waterstof, jood en waterstofjodide in.</translation>
    </message>
    <message>
        <source>Allowed temperatures are from 250 to 450 deg. C.</source>
        <translation>Toegestane temperaturen: 250 tot 450 °C.</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>Grafiek tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Hydrogen gas starting concentration (M)</source>
        <translation>Beginconcentratie waterstof (M)</translation>
    </message>
    <message>
        <source>Iodine gas starting concentration (M)</source>
        <translation>Beginconcentratie jood (M)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide starting concentration (M)</source>
        <translation>Beginconcentratie waterstofjodide (M)</translation>
    </message>
    <message>
        <source>Temperature (deg C )</source>
        <translation>Temperatuur (°C)</translation>
    </message>
</context>
<context>
    <name>ViewActions</name>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Werkelijke grootte</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Aan scherm aanpassen</translation>
    </message>
    <message>
        <source>Projector Colours</source>
        <translation>Projectorkleuren</translation>
    </message>
    <message>
        <source>Less Motion</source>
        <extracomment>The molecules view&apos;s molecules stand still between their reactions.</extracomment>
        <translation>Minder beweging</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a device, not a file</source>
        <translation>het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>het is een pipe, geen bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>het is een socket, geen bestand</translation>
    </message>
</context>
</TS>
