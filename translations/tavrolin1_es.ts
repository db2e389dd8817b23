<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessiblePlot</name>
    <message>
        <source>Plot: {view}</source>
        <extracomment>What a screen reader calls the plot; {view} the view: &quot;Concentrations&quot;.</extracomment>
        <translation>Gráfica: {view}</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>The concentration and temperature data you have entered cannot be plotted as it causes a mathematical overflow error.</source>
        <translation>Las concentraciones y la temperatura introducidas no se pueden representar porque provocan un desbordamiento matemático.</translation>
    </message>
</context>
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>A&amp;dd a gas</source>
        <translation>&amp;Añadir un gas</translation>
    </message>
    <message>
        <source>A&amp;mount (M):</source>
        <translation>&amp;Cantidad (M):</translation>
    </message>
    <message>
        <source>0 to 4 mol/L</source>
        <translation>0 a 4 mol/L</translation>
    </message>
    <message>
        <source>&amp;Remove a gas</source>
        <translation>&amp;Quitar un gas</translation>
    </message>
    <message>
        <source>0 to 4 mol/L, no more than there is</source>
        <translation>0 a 4 mol/L, no más de lo que hay</translation>
    </message>
    <message>
        <source>New &amp;temperature</source>
        <translation>Nueva &amp;temperatura</translation>
    </message>
    <message>
        <source>Te&amp;mperature (°C):</source>
        <translation>Tem&amp;peratura (°C):</translation>
    </message>
    <message>
        <source>250 to 450 °C</source>
        <translation>250 a 450 °C</translation>
    </message>
    <message>
        <source>New &amp;volume</source>
        <translation>Nuevo &amp;volumen</translation>
    </message>
    <message>
        <source>&amp;Factor (volume ×):</source>
        <translation>&amp;Factor (volumen ×):</translation>
    </message>
    <message>
        <source>0.25 to 4: 0.5 halves the volume, 2 doubles it</source>
        <translation>0,25 a 4: 0,5 reduce el volumen a la mitad, 2 lo duplica</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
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
        <translation>Tras este ensayo, cambiar el recipiente:</translation>
    </message>
    <message>
        <source>&amp;Label iodine</source>
        <translation>&amp;Marcar el yodo</translation>
    </message>
    <message>
        <source>&amp;Share labelled:</source>
        <translation>F&amp;racción marcada:</translation>
    </message>
    <message>
        <source>above 0, at most 1: the share of the iodine atoms now in I2; once</source>
        <translation>más de 0, como máximo 1: la fracción de los átomos de yodo que están ahora en I2; una vez</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Close and discard this experiment of {runs} runs?</source>
        <translation>¿Cerrar y descartar este experimento de {runs} ensayos?</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Mantener abierto</translation>
    </message>
</context>
<context>
    <name>ComparisonControl</name>
    <message>
        <source>The comparison is cleared.</source>
        <translation>La comparación se ha vaciado.</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>Guardar para comparar</translation>
    </message>
    <message>
        <source>Clear Comparison</source>
        <translation>Vaciar la comparación</translation>
    </message>
    <message>
        <source>{run} is kept for comparison ({count} of {most}); the next runs are drawn in front of it.</source>
        <translation>{run} se guarda para comparar ({count} de {most}); las siguientes ejecuciones se dibujan delante.</translation>
    </message>
    <message>
        <source>{run} is kept already.</source>
        <translation>{run} ya está guardado.</translation>
    </message>
    <message>
        <source>A comparison holds at most {most} runs; Clear Comparison makes room.</source>
        <translation>Una comparación admite como máximo {most} ejecuciones; «Vaciar la comparación» hace sitio.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>The amount of Hydrogen to add must be between 0 and 4</source>
        <translation>La cantidad de hidrógeno que se añade debe estar entre 0 y 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen to remove must be between 0 and 4</source>
        <translation>La cantidad de hidrógeno que se quita debe estar entre 0 y 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration after the change must be between 0 and 4</source>
        <translation>La concentración de hidrógeno tras el cambio debe estar entre 0 y 4</translation>
    </message>
    <message>
        <source>The amount of Iodine to add must be between 0 and 4</source>
        <translation>La cantidad de yodo que se añade debe estar entre 0 y 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>The amount of Iodine to remove must be between 0 and 4</source>
        <translation>La cantidad de yodo que se quita debe estar entre 0 y 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration after the change must be between 0 and 4</source>
        <translation>La concentración de yodo tras el cambio debe estar entre 0 y 4</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to add must be between 0 and 4</source>
        <translation>La cantidad de yoduro de hidrógeno que se añade debe estar entre 0 y 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to remove must be between 0 and 4</source>
        <translation>La cantidad de yoduro de hidrógeno que se quita debe estar entre 0 y 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration after the change must be between 0 and 4</source>
        <translation>La concentración de yoduro de hidrógeno tras el cambio debe estar entre 0 y 4</translation>
    </message>
    <message>
        <source>The volume factor must be between 0.25 and 4</source>
        <translation>El factor de volumen debe estar entre 0,25 y 4 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration must be between 1 and 0.0</source>
        <translation>La concentración de hidrógeno debe estar entre 1 y 0,0 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration must be between 1 and 0.0</source>
        <translation>La concentración de yodo debe estar entre 1 y 0,0 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration must be between 2 and 0.0</source>
        <translation>La concentración de yoduro de hidrógeno debe estar entre 2 y 0,0 (0,5 o 0.5)</translation>
    </message>
    <message>
        <source>If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present</source>
        <translation>Sin yoduro de hidrógeno tiene que haber tanto hidrógeno como yodo</translation>
    </message>
    <message>
        <source>Temperature must be between 250 and 450 degrees C.</source>
        <translation>La temperatura debe estar entre 250 y 450 °C.</translation>
    </message>
    <message>
        <source>The share of iodine to label must be above 0 and at most 1</source>
        <translation>La fracción de yodo que marcar debe ser mayor que 0 y como máximo 1</translation>
    </message>
    <message>
        <source>There is no Iodine to label</source>
        <translation>No hay yodo que marcar</translation>
    </message>
    <message>
        <source>Iodine is labelled only once in an experiment</source>
        <translation>El yodo se marca solo una vez en un experimento</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ExperimentControl</name>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Cambiar…</translation>
    </message>
    <message>
        <source>With 1-second steps the runs end elsewhere, and these changes cannot be made there; they are left out: {changes}</source>
        <translation>Con pasos de 1 segundo las ejecuciones terminan en otro punto, y estos cambios no pueden hacerse allí; se omiten: {changes}</translation>
    </message>
    <message>
        <source>Change the vessel and run another twenty hours</source>
        <translation>Cambiar el recipiente y simular otras veinte horas</translation>
    </message>
    <message>
        <source>An experiment holds at most {changes} changes.</source>
        <translation>Un experimento admite como máximo {changes} cambios.</translation>
    </message>
    <message>
        <source>The change {change} is undone.</source>
        <translation>El cambio {change} se ha deshecho.</translation>
    </message>
    <message>
        <source>Back to the experiment before its last change</source>
        <translation>Volver al experimento antes de su último cambio</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The run is on; pause it to read its steps</source>
        <translation>El ensayo está en marcha; páuselo para leer sus pasos</translation>
    </message>
    <message>
        <source>Use the arrow keys to read the steps</source>
        <translation>Use las flechas para leer los pasos</translation>
    </message>
    <message>
        <source>The table and the description fill when the run is paused or has ended.</source>
        <translation>La tabla y la descripción se completan cuando el ensayo está en pausa o ha terminado.</translation>
    </message>
    <message>
        <source>A link that sets up this experiment</source>
        <translation>Un enlace que prepara este experimento</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Link to this experiment</source>
        <translation>Enlace a este experimento</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Values of the run</source>
        <translation>Valores del ensayo</translation>
    </message>
    <message>
        <source>Run 20 more hours</source>
        <translation>20 horas más</translation>
    </message>
    <message>
        <source>Part of the link could not be used and was left out: </source>
        <translation>No se pudo usar parte del enlace y se ha omitido: </translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Enlace copiado.</translation>
    </message>
    <message>
        <source>Select the link and copy it.</source>
        <translation>Seleccione el enlace y cópielo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The curves can be heard once the run is paused or has ended.</source>
        <translation>Las curvas se pueden escuchar cuando el ensayo está en pausa o ha terminado.</translation>
    </message>
    <message>
        <source>Listening to {gas}: higher for more, a click each hour.</source>
        <translation>Escuchando {gas}: más agudo para más, un clic por hora.</translation>
    </message>
    <message>
        <source>The picture could not be copied: </source>
        <translation>No se pudo copiar la imagen: </translation>
    </message>
    <message>
        <source>The 80-bit arithmetic cannot be set up here.</source>
        <translation>La aritmética de 80 bits no se puede preparar aquí.</translation>
    </message>
    <message>
        <source>Concentrations of H2, I2 and HI over twenty hours</source>
        <translation>Concentraciones de H2, I2 y HI durante veinte horas</translation>
    </message>
    <message>
        <source>Forward and reverse rates over twenty hours</source>
        <translation>Velocidades directa e inversa durante veinte horas</translation>
    </message>
    <message>
        <source>log10 Q and log10 K over twenty hours</source>
        <translation>log10 Q y log10 K durante veinte horas</translation>
    </message>
    <message>
        <source>Next from the link: {change}</source>
        <translation>Siguiente del enlace: {change}</translation>
    </message>
    <message>
        <source>Listen to a curve; the arrow keys choose the gas</source>
        <translation>Escuchar una curva; las flechas eligen el gas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Share of the labelled iodine in HI, beside full mixing</source>
        <translation>Fracción del yodo marcado en HI, junto a la mezcla completa</translation>
    </message>
    <message>
        <source>Molecules of H2, I2 and HI in the vessel, beside their concentrations</source>
        <translation>Moléculas de H2, I2 y HI en el recipiente, junto a sus concentraciones</translation>
    </message>
</context>
<context>
    <name>PlotViewChoice</name>
    <message>
        <source>Rates</source>
        <extracomment>The view of the forward and reverse reaction rates.</extracomment>
        <translation>Velocidades</translation>
    </message>
    <message>
        <source>Q and K</source>
        <translation>Q y K</translation>
    </message>
    <message>
        <source>Concentrations</source>
        <translation>Concentraciones</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Next View</source>
        <translation>Vista siguiente</translation>
    </message>
    <message>
        <source>Labelled Iodine</source>
        <extracomment>The view of the labelled iodine atoms&apos; share in HI.</extracomment>
        <translation>Yodo marcado</translation>
    </message>
    <message>
        <source>Molecules</source>
        <extracomment>The view of the molecules in the vessel beside the concentrations.</extracomment>
        <translation>Moléculas</translation>
    </message>
</context>
<context>
    <name>PlotWords</name>
    <message>
        <source>{species} rises from {start} to {end} mol/L</source>
        <translation>{species} sube de {start} a {end} mol/L</translation>
    </message>
    <message>
        <source>{species} falls from {start} to {end} mol/L</source>
        <translation>{species} baja de {start} a {end} mol/L</translation>
    </message>
    <message>
        <source>{species} stays at {end} mol/L</source>
        <translation>{species} se mantiene en {end} mol/L</translation>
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
        <translation>Ensayo {run}, desde las {hour} h a {temperature} °C:</translation>
    </message>
    <message>
        <source>The run lasts {time}.</source>
        <translation>El ensayo dura {time}.</translation>
    </message>
    <message>
        <source>At the end K = {k}; Q is undefined.</source>
        <translation>Al final K = {k}; Q no está definido.</translation>
    </message>
    <message>
        <source>Time (hours)</source>
        <translation>Tiempo (horas)</translation>
    </message>
    <message>
        <source>Concentration (M)</source>
        <translation>Concentración (M)</translation>
    </message>
    <message>
        <source>Rate ({unit})</source>
        <extracomment>The rates view&apos;s vertical axis title; {unit} &quot;mmol/(L·s)&quot;.</extracomment>
        <translation>Velocidad ({unit})</translation>
    </message>
    <message>
        <source>forward rate</source>
        <translation>velocidad directa</translation>
    </message>
    <message>
        <source>reverse rate</source>
        <translation>velocidad inversa</translation>
    </message>
    <message>
        <source>{time} at {temperature}</source>
        <extracomment>{time} on the plot&apos;s axis, &quot;21:05&quot;; {temperature} &quot;400 °C&quot;.</extracomment>
        <translation>{time} a {temperature}</translation>
    </message>
    <message>
        <source>forward {rate}</source>
        <extracomment>The reading of the forward reaction&apos;s rate: {rate} a number and its unit.</extracomment>
        <translation>directa {rate}</translation>
    </message>
    <message>
        <source>reverse {rate}</source>
        <translation>inversa {rate}</translation>
    </message>
    <message>
        <source>forward/reverse {ratio}</source>
        <translation>directa/inversa {ratio}</translation>
    </message>
    <message>
        <source>Time (h:min)</source>
        <translation>Tiempo (h:min)</translation>
    </message>
    <message>
        <source>The run has ended. {values}. K = {k}, Q = {q}.</source>
        <extracomment>Spoken by a screen reader at the end of a run.</extracomment>
        <translation>El ensayo ha terminado. {values}. K = {k}, Q = {q}.</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <extracomment>After K and Q on a plot whose runs were computed in steps of one second.</extracomment>
        <translation>pasos de 1 segundo</translation>
    </message>
    <message>
        <source>Below zero at {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps left a concentration below zero; {time} on the plot&apos;s axis, &quot;0:01&quot;; {temperature} &quot;425&quot;.</extracomment>
        <translation>Por debajo de cero a las {time}: un paso de 60 segundos es demasiado largo a {temperature} °C</translation>
    </message>
    <message>
        <source>Its values cannot be trusted: run it again with 1-second steps.</source>
        <extracomment>Follows BelowZero in the description of such a run.</extracomment>
        <translation>Sus valores no son fiables: vuelva a ejecutarla con pasos de 1 segundo.</translation>
    </message>
    <message>
        <source>Computed in 1-second steps.</source>
        <extracomment>Leads the description of a plot computed in steps of one second.</extracomment>
        <translation>Calculado en pasos de 1 segundo.</translation>
    </message>
    <message>
        <source>Swings across K from {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps swing across the equilibrium to its end without settling; {time} on the plot&apos;s axis, &quot;0:05&quot;; {temperature} &quot;440&quot;.</extracomment>
        <translation>Oscila en torno a K desde las {time}: un paso de 60 segundos es demasiado largo a {temperature} °C</translation>
    </message>
    <message>
        <source>Paused at {time}</source>
        <extracomment>Spoken when a run is paused: {time} on the plot&apos;s axis, &quot;2:05&quot;.</extracomment>
        <translation>En pausa a las {time}</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>Rate ({unit}), log scale</source>
        <extracomment>The rates view&apos;s vertical axis title where it is logarithmic; {unit} &quot;µmol/(L·s)&quot;.</extracomment>
        <translation>Velocidad ({unit}), escala logarítmica</translation>
    </message>
    <message>
        <source>Q (log scale)</source>
        <extracomment>The Q view&apos;s vertical axis title.</extracomment>
        <translation>Q (escala logarítmica)</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was added.</source>
        <extracomment>A change between runs: {hour} where it was made on the time axis, {amount} &quot;0.5&quot;.</extracomment>
        <translation>A las {hour} h se añadieron {amount} mol/L de {species}.</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was removed.</source>
        <translation>A las {hour} h se retiraron {amount} mol/L de {species}.</translation>
    </message>
    <message>
        <source>At {hour} h, the temperature was set to {temperature} °C.</source>
        <translation>A las {hour} h la temperatura se fijó en {temperature} °C.</translation>
    </message>
    <message>
        <source>At {hour} h, the volume was multiplied by {factor}.</source>
        <extracomment>{factor} &quot;0.5&quot;: every concentration is divided by it.</extracomment>
        <translation>A las {hour} h el volumen se multiplicó por {factor}.</translation>
    </message>
    <message>
        <source>Q = {q} is below K = {k}, so the net reaction runs forward.</source>
        <extracomment>Q and K where a run starts; {q} may be &quot;0&quot; or &quot;∞&quot;.</extracomment>
        <translation>Q = {q} es menor que K = {k}, así que la reacción neta avanza hacia delante.</translation>
    </message>
    <message>
        <source>Q = {q} is above K = {k}, so the net reaction runs back.</source>
        <translation>Q = {q} es mayor que K = {k}, así que la reacción neta va hacia atrás.</translation>
    </message>
    <message>
        <source>Q = {q} equals K = {k}: nothing shifts.</source>
        <translation>Q = {q} es igual a K = {k}: nada se desplaza.</translation>
    </message>
    <message>
        <source>It reaches equilibrium (Q within 1 % of K) after {time}.</source>
        <extracomment>{time} from the run&apos;s start, &quot;3 h 10 min&quot;.</extracomment>
        <translation>Alcanza el equilibrio (Q dentro del 1 % de K) tras {time}.</translation>
    </message>
    <message>
        <source>It has not reached equilibrium after {time}: Q/K = {ratio}.</source>
        <extracomment>{ratio} Q/K at the run&apos;s end, &quot;0.013&quot;.</extracomment>
        <translation>Tras {time} no ha alcanzado el equilibrio: Q/K = {ratio}.</translation>
    </message>
    <message>
        <source>{time} after {change}</source>
        <extracomment>The table&apos;s row for the state a change left: {time} &quot;20:00&quot;; {change} &quot;+0.5 H2&quot;, &quot;400 °C&quot;, &quot;V ×0.5&quot;.</extracomment>
        <translation>{time} tras {change}</translation>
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
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>completa</translation>
    </message>
    <message>
        <source>failed step</source>
        <translation>paso fallido</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>desbordamiento</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrada</translation>
    </message>
    <message>
        <source>Drawn behind for comparison: {runs}.</source>
        <extracomment>The described plot&apos;s last sentence where runs are kept for comparison: {runs} each KeptEnding, after semicolons.</extracomment>
        <translation>Dibujadas detrás para comparar: {runs}.</translation>
    </message>
    <message>
        <source>{run}, ending with H2 {h2}, I2 {i2}, HI {hi} mol/L</source>
        <translation>{run}, que termina con H2 {h2}, I2 {i2}, HI {hi} mol/L</translation>
    </message>
    <message>
        <source>At {hour} h, a share of {share} of the iodine atoms in I2 was labelled.</source>
        <extracomment>{share} &quot;0.5&quot;: the share of the iodine atoms then in I2 that were labelled.</extracomment>
        <translation>A las {hour} h se marcó una fracción de {share} de los átomos de yodo del I2.</translation>
    </message>
    <message>
        <source>Labelled iodine in HI (%)</source>
        <extracomment>The labelled-iodine view&apos;s vertical axis title.</extracomment>
        <translation>Yodo marcado en HI (%)</translation>
    </message>
    <message>
        <source>labelled iodine in HI</source>
        <extracomment>The labelled-iodine view&apos;s key: its curve, and its line at the share full mixing gives.</extracomment>
        <translation>yodo marcado en HI</translation>
    </message>
    <message>
        <source>full mixing</source>
        <translation>mezcla completa</translation>
    </message>
    <message>
        <source>in HI {share}</source>
        <extracomment>The labelled-iodine view&apos;s readings: {share} a percentage, &quot;71.2 %&quot;.</extracomment>
        <translation>en HI {share}</translation>
    </message>
    <message>
        <source>full mixing {share}</source>
        <translation>mezcla completa {share}</translation>
    </message>
    <message>
        <source>no iodine labelled yet</source>
        <translation>aún no hay yodo marcado</translation>
    </message>
    <message>
        <source>The concentrations stayed within 0.1 % of where they started.</source>
        <extracomment>A run with labelled iodine whose concentrations did not move.</extracomment>
        <translation>Las concentraciones se mantuvieron a menos de un 0,1 % de sus valores iniciales.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI rose from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <extracomment>{start} and {end} whole percentages; {time} &quot;5 h 10 min&quot;; {mixed} the percentage full mixing gives.</extracomment>
        <translation>La fracción del yodo marcado en HI subió de {start} % a {end} % en {time}; la mezcla completa da {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI fell from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <translation>La fracción del yodo marcado en HI bajó de {start} % a {end} % en {time}; la mezcla completa da {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI went from {start} % to {end} %, as full mixing gives.</source>
        <extracomment>The labelled share where it keeps with full mixing all along: {start}, {end} percentages.</extracomment>
        <translation>La fracción del yodo marcado en HI pasó de {start} % a {end} %, como da la mezcla completa.</translation>
    </message>
    <message>
        <source>In the vessel at {time}: {h2} H2, {i2} I2 and {hi} HI molecules, {count} per mol/L. In the hour before, {forward} reactions ran forward and {reverse} back.</source>
        <extracomment>The molecules view&apos;s vessel, told at the end of the described plot: {time} &quot;20:00&quot;; {h2}, {i2}, {hi} numbers of molecules; {count} molecules per mol/L; {forward} and {reverse} the reactions each way in the hour before.</extracomment>
        <translation>En el recipiente a las {time}: {h2} moléculas de H2, {i2} de I2 y {hi} de HI, {count} por mol/L. En la hora anterior, {forward} reacciones fueron hacia delante y {reverse} hacia atrás.</translation>
    </message>
    <message>
        <source>{count} molecules per mol/L</source>
        <extracomment>The molecules view: how many molecules stand for 1 mol/L, {count} &quot;100&quot;.</extracomment>
        <translation>{count} moléculas por mol/L</translation>
    </message>
    <message>
        <source>I* in HI: {hi} of {all}</source>
        <extracomment>The molecules view: the labelled iodine atoms ({hi} of {all}) now in HI.</extracomment>
        <translation>I* en HI: {hi} de {all}</translation>
    </message>
    <message>
        <source>last hour: {forward} forward, {reverse} reverse</source>
        <extracomment>The molecules view: the reactions each way over the last hour shown.</extracomment>
        <translation>última hora: {forward} directas, {reverse} inversas</translation>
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
        <translation>&amp;Reintentar</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>The table and the description are shown below the plot.</source>
        <translation>La tabla y la descripción se muestran debajo del gráfico.</translation>
    </message>
    <message>
        <source>View: {view}.</source>
        <translation>Vista: {view}.</translation>
    </message>
    <message>
        <source>Projector Colours on.</source>
        <translation>Colores para proyector activados.</translation>
    </message>
    <message>
        <source>Projector Colours off.</source>
        <translation>Colores para proyector desactivados.</translation>
    </message>
    <message>
        <source>Less Motion on: the molecules stand still between their reactions.</source>
        <translation>Menos movimiento activado: las moléculas se quedan quietas entre sus reacciones.</translation>
    </message>
    <message>
        <source>Less Motion off.</source>
        <translation>Menos movimiento desactivado.</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Runs</source>
        <translation>Ejecuciones</translation>
    </message>
    <message>
        <source>No run has been shown yet.</source>
        <translation>Aún no se ha mostrado ninguna ejecución.</translation>
    </message>
    <message>
        <source>The runs shown, one row per showing</source>
        <translation>Las ejecuciones mostradas, una fila por presentación</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Guardar las ejecuciones</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Runs…</source>
        <translation>Ejecuciones…</translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Guardar datos…</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tablas CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>RunTableDialog</name>
    <message>
        <source>Table and Description</source>
        <translation>Tabla y descripción</translation>
    </message>
    <message>
        <source>Values of the run, one row per hour</source>
        <translation>Valores del ensayo, una fila por hora</translation>
    </message>
</context>
<context>
    <name>RunValues</name>
    <message>
        <source>Table and Description…</source>
        <translation>Tabla y descripción…</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>&quot;{file}&quot; could not be saved: {reason}</source>
        <translation>No se ha podido guardar «{file}»: {reason}</translation>
    </message>
</context>
<context>
    <name>SingleKeys</name>
    <message>
        <source>Single-Key Shortcuts</source>
        <translation>Atajos de una sola tecla</translation>
    </message>
</context>
<context>
    <name>StepLengthMenu</name>
    <message>
        <source>&amp;Steps</source>
        <translation>&amp;Pasos</translation>
    </message>
    <message>
        <source>60-second steps (as designed)</source>
        <translation>pasos de 60 segundos (según el diseño)</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <translation>pasos de 1 segundo</translation>
    </message>
</context>
<context>
    <name>StepNotice</name>
    <message>
        <source>Run again with 1-second steps</source>
        <translation>Ejecutar de nuevo con pasos de 1 segundo</translation>
    </message>
    <message>
        <source>The same experiment, each minute made of 60 steps of one second</source>
        <translation>El mismo experimento, cada minuto hecho de 60 pasos de un segundo</translation>
    </message>
</context>
<context>
    <name>TShowGraph</name>
    <message>
        <source>Click mouse on screen to resume</source>
        <translation>Haga clic en la pantalla para reanudar</translation>
    </message>
    <message>
        <source>Click mouse on screen to pause</source>
        <translation>Haga clic en la pantalla para pausar</translation>
    </message>
    <message>
        <source>Graph of results</source>
        <translation>Gráfica de resultados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tap to resume</source>
        <translation>Toque para continuar</translation>
    </message>
    <message>
        <source>Tap to pause</source>
        <translation>Toque para pausar</translation>
    </message>
</context>
<context>
    <name>TStartUP</name>
    <message>
        <source>Hydrogen - Iodine - Hydrogen Iodide Equilibrium</source>
        <translation>Equilibrio hidrógeno – yodo – yoduro de hidrógeno</translation>
    </message>
    <message>
        <source>Enter values for hydrogen, iodine, and hydrogen iodide concentrations.</source>
        <translation>Introduzca las concentraciones de hidrógeno, yodo y yoduro de hidrógeno.</translation>
    </message>
    <message>
        <source>Allowed temperatures are from 250 to 450 deg. C.</source>
        <translation>Temperaturas permitidas: de 250 a 450 °C.</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>Mostrar gráfica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hydrogen gas starting concentration (M)</source>
        <translation>Concentración inicial de hidrógeno (M)</translation>
    </message>
    <message>
        <source>Iodine gas starting concentration (M)</source>
        <translation>Concentración inicial de yodo (M)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide starting concentration (M)</source>
        <translation>Concentración inicial de yoduro de hidrógeno (M)</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Projector Colours</source>
        <translation>Colores para proyector</translation>
    </message>
    <message>
        <source>Less Motion</source>
        <extracomment>The molecules view&apos;s molecules stand still between their reactions.</extracomment>
        <translation>Menos movimiento</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
</context>
</TS>
