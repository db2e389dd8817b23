<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AccessiblePlot</name>
    <message>
        <source>Plot: {view}</source>
        <extracomment>What a screen reader calls the plot; {view} the view: &quot;Concentrations&quot;.</extracomment>
        <translation>Wykres: {view}</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>The concentration and temperature data you have entered cannot be plotted as it causes a mathematical overflow error.</source>
        <translation>Wprowadzonych stężeń i temperatury nie można przedstawić na wykresie, ponieważ powodują przepełnienie matematyczne.</translation>
    </message>
</context>
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Przepełnienie zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Zmiennoprzecinkowe dzielenie przez zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>A&amp;dd a gas</source>
        <translation>&amp;Dodaj gaz</translation>
    </message>
    <message>
        <source>A&amp;mount (M):</source>
        <translation>&amp;Ilość (M):</translation>
    </message>
    <message>
        <source>0 to 4 mol/L</source>
        <translation>od 0 do 4 mol/L</translation>
    </message>
    <message>
        <source>&amp;Remove a gas</source>
        <translation>&amp;Usuń gaz</translation>
    </message>
    <message>
        <source>0 to 4 mol/L, no more than there is</source>
        <translation>od 0 do 4 mol/L, nie więcej, niż jest</translation>
    </message>
    <message>
        <source>New &amp;temperature</source>
        <translation>Nowa &amp;temperatura</translation>
    </message>
    <message>
        <source>Te&amp;mperature (°C):</source>
        <translation>Tem&amp;peratura (°C):</translation>
    </message>
    <message>
        <source>250 to 450 °C</source>
        <translation>od 250 do 450 °C</translation>
    </message>
    <message>
        <source>New &amp;volume</source>
        <translation>Nowa &amp;objętość</translation>
    </message>
    <message>
        <source>&amp;Factor (volume ×):</source>
        <translation>&amp;Współczynnik (objętość ×):</translation>
    </message>
    <message>
        <source>0.25 to 4: 0.5 halves the volume, 2 doubles it</source>
        <translation>od 0,25 do 4: 0,5 zmniejsza objętość o połowę, 2 ją podwaja</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>&amp;Gaz:</translation>
    </message>
    <message>
        <source>After this run, change the vessel:</source>
        <translation>Po tym przebiegu zmień naczynie:</translation>
    </message>
    <message>
        <source>&amp;Label iodine</source>
        <translation>Oznakuj &amp;jod</translation>
    </message>
    <message>
        <source>&amp;Share labelled:</source>
        <translation>Udział ozna&amp;kowany:</translation>
    </message>
    <message>
        <source>above 0, at most 1: the share of the iodine atoms now in I2; once</source>
        <translation>powyżej 0, najwyżej 1: udział atomów jodu, które są teraz w I2; raz</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Close and discard this experiment of {runs} runs?</source>
        <translation>Zamknąć i odrzucić ten eksperyment (przebiegi: {runs})?</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Pozostaw otwarte</translation>
    </message>
</context>
<context>
    <name>ComparisonControl</name>
    <message>
        <source>The comparison is cleared.</source>
        <translation>Porównanie jest wyczyszczone.</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>Zachowaj do porównania</translation>
    </message>
    <message>
        <source>Clear Comparison</source>
        <translation>Wyczyść porównanie</translation>
    </message>
    <message>
        <source>{run} is kept for comparison ({count} of {most}); the next runs are drawn in front of it.</source>
        <translation>{run} zachowano do porównania ({count} z {most}); następne przebiegi są rysowane przed nim.</translation>
    </message>
    <message>
        <source>{run} is kept already.</source>
        <translation>{run} jest już zachowany.</translation>
    </message>
    <message>
        <source>A comparison holds at most {most} runs; Clear Comparison makes room.</source>
        <translation>Porównanie mieści najwyżej {most} przebiegi; „Wyczyść porównanie” robi miejsce.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>The amount of Hydrogen to add must be between 0 and 4</source>
        <translation>Ilość wodoru do dodania musi wynosić od 0 do 4 (0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen to remove must be between 0 and 4</source>
        <translation>Ilość wodoru do usunięcia musi wynosić od 0 do 4 (0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration after the change must be between 0 and 4</source>
        <translation>Stężenie wodoru po zmianie musi wynosić od 0 do 4</translation>
    </message>
    <message>
        <source>The amount of Iodine to add must be between 0 and 4</source>
        <translation>Ilość jodu do dodania musi wynosić od 0 do 4 (0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>The amount of Iodine to remove must be between 0 and 4</source>
        <translation>Ilość jodu do usunięcia musi wynosić od 0 do 4 (0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration after the change must be between 0 and 4</source>
        <translation>Stężenie jodu po zmianie musi wynosić od 0 do 4</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to add must be between 0 and 4</source>
        <translation>Ilość jodowodoru do dodania musi wynosić od 0 do 4 (0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to remove must be between 0 and 4</source>
        <translation>Ilość jodowodoru do usunięcia musi wynosić od 0 do 4 (0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration after the change must be between 0 and 4</source>
        <translation>Stężenie jodowodoru po zmianie musi wynosić od 0 do 4</translation>
    </message>
    <message>
        <source>The volume factor must be between 0.25 and 4</source>
        <translation>Współczynnik objętości musi wynosić od 0,25 do 4 (0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration must be between 1 and 0.0</source>
        <translation>Stężenie wodoru musi wynosić od 0,0 do 1 (0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration must be between 1 and 0.0</source>
        <translation>Stężenie jodu musi wynosić od 0,0 do 1 (0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration must be between 2 and 0.0</source>
        <translation>Stężenie jodowodoru musi wynosić od 0,0 do 2 (0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present</source>
        <translation>Bez jodowodoru muszą być obecne zarówno wodór, jak i jod</translation>
    </message>
    <message>
        <source>Temperature must be between 250 and 450 degrees C.</source>
        <translation>Temperatura musi wynosić od 250 do 450 °C.</translation>
    </message>
    <message>
        <source>The share of iodine to label must be above 0 and at most 1</source>
        <translation>Udział jodu do oznakowania musi być większy od 0 i najwyżej 1</translation>
    </message>
    <message>
        <source>There is no Iodine to label</source>
        <translation>Nie ma jodu do oznakowania</translation>
    </message>
    <message>
        <source>Iodine is labelled only once in an experiment</source>
        <translation>Jod oznacza się w doświadczeniu tylko raz</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>ExperimentControl</name>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Zmień…</translation>
    </message>
    <message>
        <source>With 1-second steps the runs end elsewhere, and these changes cannot be made there; they are left out: {changes}</source>
        <translation>Z krokami 1-sekundowymi przebiegi kończą się gdzie indziej i tych zmian nie można tam wprowadzić; zostają pominięte: {changes}</translation>
    </message>
    <message>
        <source>Change the vessel and run another twenty hours</source>
        <translation>Zmień naczynie i symuluj kolejne dwadzieścia godzin</translation>
    </message>
    <message>
        <source>An experiment holds at most {changes} changes.</source>
        <translation>Eksperyment mieści najwyżej {changes} zmian.</translation>
    </message>
    <message>
        <source>The change {change} is undone.</source>
        <translation>Zmiana {change} została cofnięta.</translation>
    </message>
    <message>
        <source>Back to the experiment before its last change</source>
        <translation>Powrót do doświadczenia sprzed ostatniej zmiany</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>C&amp;ofnij</translation>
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
        <translation>Spacja</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The run is on; pause it to read its steps</source>
        <translation>Przebieg trwa; wstrzymaj go, aby odczytać kroki</translation>
    </message>
    <message>
        <source>Use the arrow keys to read the steps</source>
        <translation>Użyj strzałek, aby odczytać kroki</translation>
    </message>
    <message>
        <source>The table and the description fill when the run is paused or has ended.</source>
        <translation>Tabela i opis wypełniają się, gdy przebieg jest wstrzymany lub zakończony.</translation>
    </message>
    <message>
        <source>A link that sets up this experiment</source>
        <translation>Link, który przygotowuje to doświadczenie</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Link to this experiment</source>
        <translation>Link do tego doświadczenia</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Słuchaj</translation>
    </message>
    <message>
        <source>Values of the run</source>
        <translation>Wartości przebiegu</translation>
    </message>
    <message>
        <source>Run 20 more hours</source>
        <translation>Kolejne 20 godzin</translation>
    </message>
    <message>
        <source>Part of the link could not be used and was left out: </source>
        <translation>Części linku nie można było użyć i została pominięta: </translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Skopiowano link.</translation>
    </message>
    <message>
        <source>Select the link and copy it.</source>
        <translation>Zaznacz link i skopiuj go.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The curves can be heard once the run is paused or has ended.</source>
        <translation>Krzywe można usłyszeć, gdy przebieg jest wstrzymany lub zakończony.</translation>
    </message>
    <message>
        <source>Listening to {gas}: higher for more, a click each hour.</source>
        <translation>Odtwarzanie {gas}: wyżej znaczy więcej, jedno kliknięcie na godzinę.</translation>
    </message>
    <message>
        <source>The picture could not be copied: </source>
        <translation>Nie można skopiować obrazu: </translation>
    </message>
    <message>
        <source>The 80-bit arithmetic cannot be set up here.</source>
        <translation>Nie można tu przygotować arytmetyki 80-bitowej.</translation>
    </message>
    <message>
        <source>Concentrations of H2, I2 and HI over twenty hours</source>
        <translation>Stężenia H2, I2 i HI w ciągu dwudziestu godzin</translation>
    </message>
    <message>
        <source>Forward and reverse rates over twenty hours</source>
        <translation>Szybkości reakcji w prawo i w lewo w ciągu dwudziestu godzin</translation>
    </message>
    <message>
        <source>log10 Q and log10 K over twenty hours</source>
        <translation>log10 Q i log10 K w ciągu dwudziestu godzin</translation>
    </message>
    <message>
        <source>Next from the link: {change}</source>
        <translation>Następna zmiana z linku: {change}</translation>
    </message>
    <message>
        <source>Listen to a curve; the arrow keys choose the gas</source>
        <translation>Posłuchaj krzywej; strzałki wybierają gaz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Share of the labelled iodine in HI, beside full mixing</source>
        <translation>Udział znakowanego jodu w HI obok pełnego wymieszania</translation>
    </message>
    <message>
        <source>Molecules of H2, I2 and HI in the vessel, beside their concentrations</source>
        <translation>Cząsteczki H2, I2 i HI w naczyniu, obok ich stężeń</translation>
    </message>
</context>
<context>
    <name>PlotViewChoice</name>
    <message>
        <source>Rates</source>
        <extracomment>The view of the forward and reverse reaction rates.</extracomment>
        <translation>Szybkości</translation>
    </message>
    <message>
        <source>Q and K</source>
        <translation>Q i K</translation>
    </message>
    <message>
        <source>Concentrations</source>
        <translation>Stężenia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Next View</source>
        <translation>Następny widok</translation>
    </message>
    <message>
        <source>Labelled Iodine</source>
        <extracomment>The view of the labelled iodine atoms&apos; share in HI.</extracomment>
        <translation>Jod znakowany</translation>
    </message>
    <message>
        <source>Molecules</source>
        <extracomment>The view of the molecules in the vessel beside the concentrations.</extracomment>
        <translation>Cząsteczki</translation>
    </message>
</context>
<context>
    <name>PlotWords</name>
    <message>
        <source>{species} rises from {start} to {end} mol/L</source>
        <translation>{species}: wzrost z {start} do {end} mol/L</translation>
    </message>
    <message>
        <source>{species} falls from {start} to {end} mol/L</source>
        <translation>{species}: spadek z {start} do {end} mol/L</translation>
    </message>
    <message>
        <source>{species} stays at {end} mol/L</source>
        <translation>{species}: bez zmian, {end} mol/L</translation>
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
        <translation>Przebieg {run}, od {hour} h w {temperature} °C:</translation>
    </message>
    <message>
        <source>The run lasts {time}.</source>
        <translation>Przebieg trwa {time}.</translation>
    </message>
    <message>
        <source>At the end K = {k}; Q is undefined.</source>
        <translation>Na końcu K = {k}; Q jest nieokreślone.</translation>
    </message>
    <message>
        <source>Time (hours)</source>
        <translation>Czas (godziny)</translation>
    </message>
    <message>
        <source>Concentration (M)</source>
        <translation>Stężenie (M)</translation>
    </message>
    <message>
        <source>Rate ({unit})</source>
        <extracomment>The rates view&apos;s vertical axis title; {unit} &quot;mmol/(L·s)&quot;.</extracomment>
        <translation>Szybkość ({unit})</translation>
    </message>
    <message>
        <source>forward rate</source>
        <translation>szybkość reakcji w prawo</translation>
    </message>
    <message>
        <source>reverse rate</source>
        <translation>szybkość reakcji w lewo</translation>
    </message>
    <message>
        <source>{time} at {temperature}</source>
        <extracomment>{time} on the plot&apos;s axis, &quot;21:05&quot;; {temperature} &quot;400 °C&quot;.</extracomment>
        <translation>{time} w {temperature}</translation>
    </message>
    <message>
        <source>forward {rate}</source>
        <extracomment>The reading of the forward reaction&apos;s rate: {rate} a number and its unit.</extracomment>
        <translation>w prawo {rate}</translation>
    </message>
    <message>
        <source>reverse {rate}</source>
        <translation>w lewo {rate}</translation>
    </message>
    <message>
        <source>forward/reverse {ratio}</source>
        <translation>w prawo/w lewo {ratio}</translation>
    </message>
    <message>
        <source>Time (h:min)</source>
        <translation>Czas (h:min)</translation>
    </message>
    <message>
        <source>The run has ended. {values}. K = {k}, Q = {q}.</source>
        <extracomment>Spoken by a screen reader at the end of a run.</extracomment>
        <translation>Przebieg zakończony. {values}. K = {k}, Q = {q}.</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <extracomment>After K and Q on a plot whose runs were computed in steps of one second.</extracomment>
        <translation>kroki 1-sekundowe</translation>
    </message>
    <message>
        <source>Below zero at {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps left a concentration below zero; {time} on the plot&apos;s axis, &quot;0:01&quot;; {temperature} &quot;425&quot;.</extracomment>
        <translation>Poniżej zera w {time}: krok 60-sekundowy jest za długi w {temperature} °C</translation>
    </message>
    <message>
        <source>Its values cannot be trusted: run it again with 1-second steps.</source>
        <extracomment>Follows BelowZero in the description of such a run.</extracomment>
        <translation>Jego wartościom nie można ufać: uruchom go ponownie z krokami 1-sekundowymi.</translation>
    </message>
    <message>
        <source>Computed in 1-second steps.</source>
        <extracomment>Leads the description of a plot computed in steps of one second.</extracomment>
        <translation>Obliczone w krokach 1-sekundowych.</translation>
    </message>
    <message>
        <source>Swings across K from {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps swing across the equilibrium to its end without settling; {time} on the plot&apos;s axis, &quot;0:05&quot;; {temperature} &quot;440&quot;.</extracomment>
        <translation>Oscyluje wokół K od {time}: krok 60-sekundowy jest za długi w {temperature} °C</translation>
    </message>
    <message>
        <source>Paused at {time}</source>
        <extracomment>Spoken when a run is paused: {time} on the plot&apos;s axis, &quot;2:05&quot;.</extracomment>
        <translation>Wstrzymano w chwili {time}</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Wznowiono</translation>
    </message>
    <message>
        <source>Rate ({unit}), log scale</source>
        <extracomment>The rates view&apos;s vertical axis title where it is logarithmic; {unit} &quot;µmol/(L·s)&quot;.</extracomment>
        <translation>Szybkość ({unit}), skala logarytmiczna</translation>
    </message>
    <message>
        <source>Q (log scale)</source>
        <extracomment>The Q view&apos;s vertical axis title.</extracomment>
        <translation>Q (skala logarytmiczna)</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was added.</source>
        <extracomment>A change between runs: {hour} where it was made on the time axis, {amount} &quot;0.5&quot;.</extracomment>
        <translation>W {hour} h dodano {amount} mol/L {species}.</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was removed.</source>
        <translation>W {hour} h usunięto {amount} mol/L {species}.</translation>
    </message>
    <message>
        <source>At {hour} h, the temperature was set to {temperature} °C.</source>
        <translation>W {hour} h ustawiono temperaturę {temperature} °C.</translation>
    </message>
    <message>
        <source>At {hour} h, the volume was multiplied by {factor}.</source>
        <extracomment>{factor} &quot;0.5&quot;: every concentration is divided by it.</extracomment>
        <translation>W {hour} h objętość pomnożono przez {factor}.</translation>
    </message>
    <message>
        <source>Q = {q} is below K = {k}, so the net reaction runs forward.</source>
        <extracomment>Q and K where a run starts; {q} may be &quot;0&quot; or &quot;∞&quot;.</extracomment>
        <translation>Q = {q} jest mniejsze od K = {k}, więc reakcja wypadkowa biegnie w prawo.</translation>
    </message>
    <message>
        <source>Q = {q} is above K = {k}, so the net reaction runs back.</source>
        <translation>Q = {q} jest większe od K = {k}, więc reakcja wypadkowa biegnie w lewo.</translation>
    </message>
    <message>
        <source>Q = {q} equals K = {k}: nothing shifts.</source>
        <translation>Q = {q} równa się K = {k}: nic się nie przesuwa.</translation>
    </message>
    <message>
        <source>It reaches equilibrium (Q within 1 % of K) after {time}.</source>
        <extracomment>{time} from the run&apos;s start, &quot;3 h 10 min&quot;.</extracomment>
        <translation>Osiąga równowagę (Q w granicach 1 % K) po {time}.</translation>
    </message>
    <message>
        <source>It has not reached equilibrium after {time}: Q/K = {ratio}.</source>
        <extracomment>{ratio} Q/K at the run&apos;s end, &quot;0.013&quot;.</extracomment>
        <translation>Po {time} nie osiąga równowagi: Q/K = {ratio}.</translation>
    </message>
    <message>
        <source>{time} after {change}</source>
        <extracomment>The table&apos;s row for the state a change left: {time} &quot;20:00&quot;; {change} &quot;+0.5 H2&quot;, &quot;400 °C&quot;, &quot;V ×0.5&quot;.</extracomment>
        <translation>{time} po {change}</translation>
    </message>
    <message>
        <source>At {temperature} °C:</source>
        <extracomment>Leads the description of a plot of one run: K means nothing without its temperature.</extracomment>
        <translation>W {temperature} °C:</translation>
    </message>
    <message>
        <source>{h2} {i2} {hi} at {temperature}</source>
        <extracomment>A run kept for comparison, named at its end by its start: &quot;1 1 0 at 350 °C&quot; ({h2} {i2} {hi} the entered concentrations).</extracomment>
        <translation>{h2} {i2} {hi} w {temperature}</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The log of runs: its columns&apos; headings, and how a run ended.</extracomment>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Zmiany</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>pełny</translation>
    </message>
    <message>
        <source>failed step</source>
        <translation>krok nieudany</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>przepełnienie</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zamknięty</translation>
    </message>
    <message>
        <source>Drawn behind for comparison: {runs}.</source>
        <extracomment>The described plot&apos;s last sentence where runs are kept for comparison: {runs} each KeptEnding, after semicolons.</extracomment>
        <translation>Narysowane z tyłu do porównania: {runs}.</translation>
    </message>
    <message>
        <source>{run}, ending with H2 {h2}, I2 {i2}, HI {hi} mol/L</source>
        <translation>{run}, kończy się z H2 {h2}, I2 {i2}, HI {hi} mol/L</translation>
    </message>
    <message>
        <source>At {hour} h, a share of {share} of the iodine atoms in I2 was labelled.</source>
        <extracomment>{share} &quot;0.5&quot;: the share of the iodine atoms then in I2 that were labelled.</extracomment>
        <translation>Po {hour} h oznakowano udział {share} atomów jodu w I2.</translation>
    </message>
    <message>
        <source>Labelled iodine in HI (%)</source>
        <extracomment>The labelled-iodine view&apos;s vertical axis title.</extracomment>
        <translation>Jod znakowany w HI (%)</translation>
    </message>
    <message>
        <source>labelled iodine in HI</source>
        <extracomment>The labelled-iodine view&apos;s key: its curve, and its line at the share full mixing gives.</extracomment>
        <translation>jod znakowany w HI</translation>
    </message>
    <message>
        <source>full mixing</source>
        <translation>pełne wymieszanie</translation>
    </message>
    <message>
        <source>in HI {share}</source>
        <extracomment>The labelled-iodine view&apos;s readings: {share} a percentage, &quot;71.2 %&quot;.</extracomment>
        <translation>w HI {share}</translation>
    </message>
    <message>
        <source>full mixing {share}</source>
        <translation>pełne wymieszanie {share}</translation>
    </message>
    <message>
        <source>no iodine labelled yet</source>
        <translation>jod nie jest jeszcze znakowany</translation>
    </message>
    <message>
        <source>The concentrations stayed within 0.1 % of where they started.</source>
        <extracomment>A run with labelled iodine whose concentrations did not move.</extracomment>
        <translation>Stężenia pozostały w granicach 0,1 % wartości początkowych.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI rose from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <extracomment>{start} and {end} whole percentages; {time} &quot;5 h 10 min&quot;; {mixed} the percentage full mixing gives.</extracomment>
        <translation>Udział znakowanego jodu w HI wzrósł z {start} % do {end} % w ciągu {time}; pełne wymieszanie daje {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI fell from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <translation>Udział znakowanego jodu w HI spadł z {start} % do {end} % w ciągu {time}; pełne wymieszanie daje {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI went from {start} % to {end} %, as full mixing gives.</source>
        <extracomment>The labelled share where it keeps with full mixing all along: {start}, {end} percentages.</extracomment>
        <translation>Udział znakowanego jodu w HI zmienił się z {start} % na {end} %, tak jak daje pełne wymieszanie.</translation>
    </message>
    <message>
        <source>In the vessel at {time}: {h2} H2, {i2} I2 and {hi} HI molecules, {count} per mol/L. In the hour before, {forward} reactions ran forward and {reverse} back.</source>
        <extracomment>The molecules view&apos;s vessel, told at the end of the described plot: {time} &quot;20:00&quot;; {h2}, {i2}, {hi} numbers of molecules; {count} molecules per mol/L; {forward} and {reverse} the reactions each way in the hour before.</extracomment>
        <translation>W naczyniu o {time}: cząsteczki H2: {h2}, I2: {i2}, HI: {hi}; {count} na mol/L. W poprzedniej godzinie {forward} reakcji przebiegło w przód i {reverse} wstecz.</translation>
    </message>
    <message>
        <source>{count} molecules per mol/L</source>
        <extracomment>The molecules view: how many molecules stand for 1 mol/L, {count} &quot;100&quot;.</extracomment>
        <translation>{count} cząsteczek na mol/L</translation>
    </message>
    <message>
        <source>I* in HI: {hi} of {all}</source>
        <extracomment>The molecules view: the labelled iodine atoms ({hi} of {all}) now in HI.</extracomment>
        <translation>I* w HI: {hi} z {all}</translation>
    </message>
    <message>
        <source>last hour: {forward} forward, {reverse} reverse</source>
        <extracomment>The molecules view: the reactions each way over the last hour shown.</extracomment>
        <translation>ostatnia godzina: {forward} w przód, {reverse} wstecz</translation>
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
        <translation>&amp;Ponów</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>The table and the description are shown below the plot.</source>
        <translation>Tabela i opis są pokazane pod wykresem.</translation>
    </message>
    <message>
        <source>View: {view}.</source>
        <translation>Widok: {view}.</translation>
    </message>
    <message>
        <source>Projector Colours on.</source>
        <translation>Kolory dla projektora włączone.</translation>
    </message>
    <message>
        <source>Projector Colours off.</source>
        <translation>Kolory dla projektora wyłączone.</translation>
    </message>
    <message>
        <source>Less Motion on: the molecules stand still between their reactions.</source>
        <translation>Mniej ruchu włączone: cząsteczki stoją nieruchomo między reakcjami.</translation>
    </message>
    <message>
        <source>Less Motion off.</source>
        <translation>Mniej ruchu wyłączone.</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Runs</source>
        <translation>Przebiegi</translation>
    </message>
    <message>
        <source>No run has been shown yet.</source>
        <translation>Nie pokazano jeszcze żadnego przebiegu.</translation>
    </message>
    <message>
        <source>The runs shown, one row per showing</source>
        <translation>Pokazane przebiegi, jeden wiersz na pokaz</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Zapisz przebiegi</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>Runs…</source>
        <translation>Przebiegi…</translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Copy Picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Zapisz obraz…</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Zapisz dane…</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Zapisz dane</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tabele CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>RunTableDialog</name>
    <message>
        <source>Table and Description</source>
        <translation>Tabela i opis</translation>
    </message>
    <message>
        <source>Values of the run, one row per hour</source>
        <translation>Wartości przebiegu, jeden wiersz na godzinę</translation>
    </message>
</context>
<context>
    <name>RunValues</name>
    <message>
        <source>Table and Description…</source>
        <translation>Tabela i opis…</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>&quot;{file}&quot; could not be saved: {reason}</source>
        <translation>Nie można zapisać „{file}”: {reason}</translation>
    </message>
</context>
<context>
    <name>SingleKeys</name>
    <message>
        <source>Single-Key Shortcuts</source>
        <translation>Skróty jednoklawiszowe</translation>
    </message>
</context>
<context>
    <name>StepLengthMenu</name>
    <message>
        <source>&amp;Steps</source>
        <translation>&amp;Kroki</translation>
    </message>
    <message>
        <source>60-second steps (as designed)</source>
        <translation>kroki 60-sekundowe (zgodnie z projektem)</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <translation>kroki 1-sekundowe</translation>
    </message>
</context>
<context>
    <name>StepNotice</name>
    <message>
        <source>Run again with 1-second steps</source>
        <translation>Uruchom ponownie z krokami 1-sekundowymi</translation>
    </message>
    <message>
        <source>The same experiment, each minute made of 60 steps of one second</source>
        <translation>To samo doświadczenie, każda minuta z 60 kroków po jednej sekundzie</translation>
    </message>
</context>
<context>
    <name>TShowGraph</name>
    <message>
        <source>Click mouse on screen to resume</source>
        <translation>Kliknij ekran, aby wznowić</translation>
    </message>
    <message>
        <source>Click mouse on screen to pause</source>
        <translation>Kliknij ekran, aby wstrzymać</translation>
    </message>
    <message>
        <source>Graph of results</source>
        <translation>Wykres wyników</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Tap to resume</source>
        <translation>Dotknij, aby wznowić</translation>
    </message>
    <message>
        <source>Tap to pause</source>
        <translation>Dotknij, aby wstrzymać</translation>
    </message>
</context>
<context>
    <name>TStartUP</name>
    <message>
        <source>Hydrogen - Iodine - Hydrogen Iodide Equilibrium</source>
        <translation>Równowaga wodór – jod – jodowodór</translation>
    </message>
    <message>
        <source>Enter values for hydrogen, iodine, and hydrogen iodide concentrations.</source>
        <translation>Wprowadź stężenia wodoru, jodu i jodowodoru.</translation>
    </message>
    <message>
        <source>Allowed temperatures are from 250 to 450 deg. C.</source>
        <translation>Dozwolone temperatury: od 250 do 450 °C.</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>Pokaż wykres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Hydrogen gas starting concentration (M)</source>
        <translation>Początkowe stężenie wodoru (M)</translation>
    </message>
    <message>
        <source>Iodine gas starting concentration (M)</source>
        <translation>Początkowe stężenie jodu (M)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide starting concentration (M)</source>
        <translation>Początkowe stężenie jodowodoru (M)</translation>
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
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Projector Colours</source>
        <translation>Kolory dla projektora</translation>
    </message>
    <message>
        <source>Less Motion</source>
        <extracomment>The molecules view&apos;s molecules stand still between their reactions.</extracomment>
        <translation>Mniej ruchu</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a device, not a file</source>
        <translation>to jest urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>to jest potok, a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to jest gniazdo, a nie plik</translation>
    </message>
</context>
</TS>
