<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AccessiblePlot</name>
    <message>
        <source>Plot: {view}</source>
        <extracomment>What a screen reader calls the plot; {view} the view: &quot;Concentrations&quot;.</extracomment>
        <translation>Gráfico: {view}</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>The concentration and temperature data you have entered cannot be plotted as it causes a mathematical overflow error.</source>
        <translation>As concentrações e a temperatura informadas não podem ser representadas, pois causam um estouro matemático.</translation>
    </message>
</context>
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Estouro de ponto flutuante</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão por zero em ponto flutuante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de ponto flutuante inválida</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>A&amp;dd a gas</source>
        <translation>&amp;Adicionar um gás</translation>
    </message>
    <message>
        <source>A&amp;mount (M):</source>
        <translation>&amp;Quantidade (M):</translation>
    </message>
    <message>
        <source>0 to 4 mol/L</source>
        <translation>0 a 4 mol/L</translation>
    </message>
    <message>
        <source>&amp;Remove a gas</source>
        <translation>&amp;Remover um gás</translation>
    </message>
    <message>
        <source>0 to 4 mol/L, no more than there is</source>
        <translation>0 a 4 mol/L, não mais do que há</translation>
    </message>
    <message>
        <source>New &amp;temperature</source>
        <translation>Nova &amp;temperatura</translation>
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
        <translation>Novo &amp;volume</translation>
    </message>
    <message>
        <source>&amp;Factor (volume ×):</source>
        <translation>&amp;Fator (volume ×):</translation>
    </message>
    <message>
        <source>0.25 to 4: 0.5 halves the volume, 2 doubles it</source>
        <translation>0,25 a 4: 0,5 reduz o volume à metade, 2 o dobra</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gás</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>&amp;Gás:</translation>
    </message>
    <message>
        <source>After this run, change the vessel:</source>
        <translation>Depois deste ensaio, alterar o recipiente:</translation>
    </message>
    <message>
        <source>&amp;Label iodine</source>
        <translation>&amp;Marcar o iodo</translation>
    </message>
    <message>
        <source>&amp;Share labelled:</source>
        <translation>Fraçã&amp;o marcada:</translation>
    </message>
    <message>
        <source>above 0, at most 1: the share of the iodine atoms now in I2; once</source>
        <translation>acima de 0, no máximo 1: a fração dos átomos de iodo que estão agora no I2; uma vez</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Close and discard this experiment of {runs} runs?</source>
        <translation>Fechar e descartar este experimento de {runs} ensaios?</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Manter aberto</translation>
    </message>
</context>
<context>
    <name>ComparisonControl</name>
    <message>
        <source>The comparison is cleared.</source>
        <translation>A comparação foi limpa.</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>Guardar para comparar</translation>
    </message>
    <message>
        <source>Clear Comparison</source>
        <translation>Limpar a comparação</translation>
    </message>
    <message>
        <source>{run} is kept for comparison ({count} of {most}); the next runs are drawn in front of it.</source>
        <translation>{run} foi guardado para comparar ({count} de {most}); as próximas execuções são desenhadas na frente.</translation>
    </message>
    <message>
        <source>{run} is kept already.</source>
        <translation>{run} já está guardado.</translation>
    </message>
    <message>
        <source>A comparison holds at most {most} runs; Clear Comparison makes room.</source>
        <translation>Uma comparação guarda no máximo {most} execuções; “Limpar a comparação” abre espaço.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>The amount of Hydrogen to add must be between 0 and 4</source>
        <translation>A quantidade de hidrogênio a adicionar deve estar entre 0 e 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen to remove must be between 0 and 4</source>
        <translation>A quantidade de hidrogênio a remover deve estar entre 0 e 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration after the change must be between 0 and 4</source>
        <translation>A concentração de hidrogênio após a alteração deve estar entre 0 e 4</translation>
    </message>
    <message>
        <source>The amount of Iodine to add must be between 0 and 4</source>
        <translation>A quantidade de iodo a adicionar deve estar entre 0 e 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>The amount of Iodine to remove must be between 0 and 4</source>
        <translation>A quantidade de iodo a remover deve estar entre 0 e 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration after the change must be between 0 and 4</source>
        <translation>A concentração de iodo após a alteração deve estar entre 0 e 4</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to add must be between 0 and 4</source>
        <translation>A quantidade de iodeto de hidrogênio a adicionar deve estar entre 0 e 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to remove must be between 0 and 4</source>
        <translation>A quantidade de iodeto de hidrogênio a remover deve estar entre 0 e 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration after the change must be between 0 and 4</source>
        <translation>A concentração de iodeto de hidrogênio após a alteração deve estar entre 0 e 4</translation>
    </message>
    <message>
        <source>The volume factor must be between 0.25 and 4</source>
        <translation>O fator de volume deve estar entre 0,25 e 4 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen concentration must be between 1 and 0.0</source>
        <translation>A concentração de hidrogênio deve estar entre 1 e 0,0 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Iodine concentration must be between 1 and 0.0</source>
        <translation>A concentração de iodo deve estar entre 1 e 0,0 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration must be between 2 and 0.0</source>
        <translation>A concentração de iodeto de hidrogênio deve estar entre 2 e 0,0 (0,5 ou 0.5)</translation>
    </message>
    <message>
        <source>If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present</source>
        <translation>Sem iodeto de hidrogênio, é preciso haver hidrogênio e iodo</translation>
    </message>
    <message>
        <source>Temperature must be between 250 and 450 degrees C.</source>
        <translation>A temperatura deve estar entre 250 e 450 °C.</translation>
    </message>
    <message>
        <source>The share of iodine to label must be above 0 and at most 1</source>
        <translation>A fração de iodo a marcar deve ser maior que 0 e no máximo 1</translation>
    </message>
    <message>
        <source>There is no Iodine to label</source>
        <translation>Não há iodo para marcar</translation>
    </message>
    <message>
        <source>Iodine is labelled only once in an experiment</source>
        <translation>O iodo é marcado só uma vez em um experimento</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>ExperimentControl</name>
    <message>
        <source>&amp;Change…</source>
        <translation>A&amp;lterar…</translation>
    </message>
    <message>
        <source>With 1-second steps the runs end elsewhere, and these changes cannot be made there; they are left out: {changes}</source>
        <translation>Com passos de 1 segundo as execuções terminam em outro ponto, e estas mudanças não podem ser feitas lá; elas ficam de fora: {changes}</translation>
    </message>
    <message>
        <source>Change the vessel and run another twenty hours</source>
        <translation>Alterar o recipiente e simular mais vinte horas</translation>
    </message>
    <message>
        <source>An experiment holds at most {changes} changes.</source>
        <translation>Um experimento comporta no máximo {changes} alterações.</translation>
    </message>
    <message>
        <source>The change {change} is undone.</source>
        <translation>A mudança {change} foi desfeita.</translation>
    </message>
    <message>
        <source>Back to the experiment before its last change</source>
        <translation>Voltar ao experimento antes da última mudança</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Desfazer a última mudança</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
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
        <translation>Espaço</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The run is on; pause it to read its steps</source>
        <translation>O ensaio está em andamento; pause-o para ler seus passos</translation>
    </message>
    <message>
        <source>Use the arrow keys to read the steps</source>
        <translation>Use as setas para ler os passos</translation>
    </message>
    <message>
        <source>The table and the description fill when the run is paused or has ended.</source>
        <translation>A tabela e a descrição são preenchidas quando o ensaio está pausado ou terminou.</translation>
    </message>
    <message>
        <source>A link that sets up this experiment</source>
        <translation>Um link que prepara este experimento</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Link to this experiment</source>
        <translation>Link para este experimento</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Values of the run</source>
        <translation>Valores do ensaio</translation>
    </message>
    <message>
        <source>Run 20 more hours</source>
        <translation>Mais 20 horas</translation>
    </message>
    <message>
        <source>Part of the link could not be used and was left out: </source>
        <translation>Parte do link não pôde ser usada e foi deixada de fora: </translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Link copiado.</translation>
    </message>
    <message>
        <source>Select the link and copy it.</source>
        <translation>Selecione o link e copie-o.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The curves can be heard once the run is paused or has ended.</source>
        <translation>As curvas podem ser ouvidas quando o ensaio estiver pausado ou tiver terminado.</translation>
    </message>
    <message>
        <source>Listening to {gas}: higher for more, a click each hour.</source>
        <translation>Ouvindo {gas}: mais agudo para mais, um clique por hora.</translation>
    </message>
    <message>
        <source>The picture could not be copied: </source>
        <translation>Não foi possível copiar a imagem: </translation>
    </message>
    <message>
        <source>The 80-bit arithmetic cannot be set up here.</source>
        <translation>A aritmética de 80 bits não pode ser configurada aqui.</translation>
    </message>
    <message>
        <source>Concentrations of H2, I2 and HI over twenty hours</source>
        <translation>Concentrações de H2, I2 e HI ao longo de vinte horas</translation>
    </message>
    <message>
        <source>Forward and reverse rates over twenty hours</source>
        <translation>Velocidades direta e inversa ao longo de vinte horas</translation>
    </message>
    <message>
        <source>log10 Q and log10 K over twenty hours</source>
        <translation>log10 Q e log10 K ao longo de vinte horas</translation>
    </message>
    <message>
        <source>Next from the link: {change}</source>
        <translation>Próximo do link: {change}</translation>
    </message>
    <message>
        <source>Listen to a curve; the arrow keys choose the gas</source>
        <translation>Ouvir uma curva; as setas escolhem o gás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Share of the labelled iodine in HI, beside full mixing</source>
        <translation>Fração do iodo marcado no HI, ao lado da mistura completa</translation>
    </message>
    <message>
        <source>Molecules of H2, I2 and HI in the vessel, beside their concentrations</source>
        <translation>Moléculas de H2, I2 e HI no recipiente, ao lado de suas concentrações</translation>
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
        <translation>Q e K</translation>
    </message>
    <message>
        <source>Concentrations</source>
        <translation>Concentrações</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Next View</source>
        <translation>Próxima visualização</translation>
    </message>
    <message>
        <source>Labelled Iodine</source>
        <extracomment>The view of the labelled iodine atoms&apos; share in HI.</extracomment>
        <translation>Iodo marcado</translation>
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
        <translation>{species} sobe de {start} para {end} mol/L</translation>
    </message>
    <message>
        <source>{species} falls from {start} to {end} mol/L</source>
        <translation>{species} desce de {start} para {end} mol/L</translation>
    </message>
    <message>
        <source>{species} stays at {end} mol/L</source>
        <translation>{species} fica em {end} mol/L</translation>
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
        <translation>Ensaio {run}, a partir de {hour} h a {temperature} °C:</translation>
    </message>
    <message>
        <source>The run lasts {time}.</source>
        <translation>O ensaio dura {time}.</translation>
    </message>
    <message>
        <source>At the end K = {k}; Q is undefined.</source>
        <translation>No final, K = {k}; Q não está definido.</translation>
    </message>
    <message>
        <source>Time (hours)</source>
        <translation>Tempo (horas)</translation>
    </message>
    <message>
        <source>Concentration (M)</source>
        <translation>Concentração (M)</translation>
    </message>
    <message>
        <source>Rate ({unit})</source>
        <extracomment>The rates view&apos;s vertical axis title; {unit} &quot;mmol/(L·s)&quot;.</extracomment>
        <translation>Velocidade ({unit})</translation>
    </message>
    <message>
        <source>forward rate</source>
        <translation>velocidade direta</translation>
    </message>
    <message>
        <source>reverse rate</source>
        <translation>velocidade inversa</translation>
    </message>
    <message>
        <source>{time} at {temperature}</source>
        <extracomment>{time} on the plot&apos;s axis, &quot;21:05&quot;; {temperature} &quot;400 °C&quot;.</extracomment>
        <translation>{time} a {temperature}</translation>
    </message>
    <message>
        <source>forward {rate}</source>
        <extracomment>The reading of the forward reaction&apos;s rate: {rate} a number and its unit.</extracomment>
        <translation>direta {rate}</translation>
    </message>
    <message>
        <source>reverse {rate}</source>
        <translation>inversa {rate}</translation>
    </message>
    <message>
        <source>forward/reverse {ratio}</source>
        <translation>direta/inversa {ratio}</translation>
    </message>
    <message>
        <source>Time (h:min)</source>
        <translation>Tempo (h:min)</translation>
    </message>
    <message>
        <source>The run has ended. {values}. K = {k}, Q = {q}.</source>
        <extracomment>Spoken by a screen reader at the end of a run.</extracomment>
        <translation>O ensaio terminou. {values}. K = {k}, Q = {q}.</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <extracomment>After K and Q on a plot whose runs were computed in steps of one second.</extracomment>
        <translation>passos de 1 segundo</translation>
    </message>
    <message>
        <source>Below zero at {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps left a concentration below zero; {time} on the plot&apos;s axis, &quot;0:01&quot;; {temperature} &quot;425&quot;.</extracomment>
        <translation>Abaixo de zero em {time}: um passo de 60 segundos é longo demais a {temperature} °C</translation>
    </message>
    <message>
        <source>Its values cannot be trusted: run it again with 1-second steps.</source>
        <extracomment>Follows BelowZero in the description of such a run.</extracomment>
        <translation>Seus valores não são confiáveis: execute-a de novo com passos de 1 segundo.</translation>
    </message>
    <message>
        <source>Computed in 1-second steps.</source>
        <extracomment>Leads the description of a plot computed in steps of one second.</extracomment>
        <translation>Calculado em passos de 1 segundo.</translation>
    </message>
    <message>
        <source>Swings across K from {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps swing across the equilibrium to its end without settling; {time} on the plot&apos;s axis, &quot;0:05&quot;; {temperature} &quot;440&quot;.</extracomment>
        <translation>Oscila em torno de K desde {time}: um passo de 60 segundos é longo demais a {temperature} °C</translation>
    </message>
    <message>
        <source>Paused at {time}</source>
        <extracomment>Spoken when a run is paused: {time} on the plot&apos;s axis, &quot;2:05&quot;.</extracomment>
        <translation>Pausado em {time}</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Retomado</translation>
    </message>
    <message>
        <source>Rate ({unit}), log scale</source>
        <extracomment>The rates view&apos;s vertical axis title where it is logarithmic; {unit} &quot;µmol/(L·s)&quot;.</extracomment>
        <translation>Velocidade ({unit}), escala logarítmica</translation>
    </message>
    <message>
        <source>Q (log scale)</source>
        <extracomment>The Q view&apos;s vertical axis title.</extracomment>
        <translation>Q (escala logarítmica)</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was added.</source>
        <extracomment>A change between runs: {hour} where it was made on the time axis, {amount} &quot;0.5&quot;.</extracomment>
        <translation>Em {hour} h, foram adicionados {amount} mol/L de {species}.</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was removed.</source>
        <translation>Em {hour} h, foram removidos {amount} mol/L de {species}.</translation>
    </message>
    <message>
        <source>At {hour} h, the temperature was set to {temperature} °C.</source>
        <translation>Em {hour} h, a temperatura foi ajustada para {temperature} °C.</translation>
    </message>
    <message>
        <source>At {hour} h, the volume was multiplied by {factor}.</source>
        <extracomment>{factor} &quot;0.5&quot;: every concentration is divided by it.</extracomment>
        <translation>Em {hour} h, o volume foi multiplicado por {factor}.</translation>
    </message>
    <message>
        <source>Q = {q} is below K = {k}, so the net reaction runs forward.</source>
        <extracomment>Q and K where a run starts; {q} may be &quot;0&quot; or &quot;∞&quot;.</extracomment>
        <translation>Q = {q} é menor que K = {k}, então a reação líquida avança no sentido direto.</translation>
    </message>
    <message>
        <source>Q = {q} is above K = {k}, so the net reaction runs back.</source>
        <translation>Q = {q} é maior que K = {k}, então a reação líquida volta no sentido inverso.</translation>
    </message>
    <message>
        <source>Q = {q} equals K = {k}: nothing shifts.</source>
        <translation>Q = {q} é igual a K = {k}: nada se desloca.</translation>
    </message>
    <message>
        <source>It reaches equilibrium (Q within 1 % of K) after {time}.</source>
        <extracomment>{time} from the run&apos;s start, &quot;3 h 10 min&quot;.</extracomment>
        <translation>Atinge o equilíbrio (Q dentro de 1 % de K) após {time}.</translation>
    </message>
    <message>
        <source>It has not reached equilibrium after {time}: Q/K = {ratio}.</source>
        <extracomment>{ratio} Q/K at the run&apos;s end, &quot;0.013&quot;.</extracomment>
        <translation>Após {time}, não atingiu o equilíbrio: Q/K = {ratio}.</translation>
    </message>
    <message>
        <source>{time} after {change}</source>
        <extracomment>The table&apos;s row for the state a change left: {time} &quot;20:00&quot;; {change} &quot;+0.5 H2&quot;, &quot;400 °C&quot;, &quot;V ×0.5&quot;.</extracomment>
        <translation>{time} após {change}</translation>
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
        <translation>Execução</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Mudanças</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>completa</translation>
    </message>
    <message>
        <source>failed step</source>
        <translation>passo falhou</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>estouro</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fechada</translation>
    </message>
    <message>
        <source>Drawn behind for comparison: {runs}.</source>
        <extracomment>The described plot&apos;s last sentence where runs are kept for comparison: {runs} each KeptEnding, after semicolons.</extracomment>
        <translation>Desenhadas atrás para comparar: {runs}.</translation>
    </message>
    <message>
        <source>{run}, ending with H2 {h2}, I2 {i2}, HI {hi} mol/L</source>
        <translation>{run}, terminando com H2 {h2}, I2 {i2}, HI {hi} mol/L</translation>
    </message>
    <message>
        <source>At {hour} h, a share of {share} of the iodine atoms in I2 was labelled.</source>
        <extracomment>{share} &quot;0.5&quot;: the share of the iodine atoms then in I2 that were labelled.</extracomment>
        <translation>Às {hour} h, uma fração de {share} dos átomos de iodo do I2 foi marcada.</translation>
    </message>
    <message>
        <source>Labelled iodine in HI (%)</source>
        <extracomment>The labelled-iodine view&apos;s vertical axis title.</extracomment>
        <translation>Iodo marcado no HI (%)</translation>
    </message>
    <message>
        <source>labelled iodine in HI</source>
        <extracomment>The labelled-iodine view&apos;s key: its curve, and its line at the share full mixing gives.</extracomment>
        <translation>iodo marcado no HI</translation>
    </message>
    <message>
        <source>full mixing</source>
        <translation>mistura completa</translation>
    </message>
    <message>
        <source>in HI {share}</source>
        <extracomment>The labelled-iodine view&apos;s readings: {share} a percentage, &quot;71.2 %&quot;.</extracomment>
        <translation>no HI {share}</translation>
    </message>
    <message>
        <source>full mixing {share}</source>
        <translation>mistura completa {share}</translation>
    </message>
    <message>
        <source>no iodine labelled yet</source>
        <translation>ainda não há iodo marcado</translation>
    </message>
    <message>
        <source>The concentrations stayed within 0.1 % of where they started.</source>
        <extracomment>A run with labelled iodine whose concentrations did not move.</extracomment>
        <translation>As concentrações ficaram a menos de 0,1 % de onde começaram.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI rose from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <extracomment>{start} and {end} whole percentages; {time} &quot;5 h 10 min&quot;; {mixed} the percentage full mixing gives.</extracomment>
        <translation>A fração do iodo marcado no HI subiu de {start} % para {end} % em {time}; a mistura completa dá {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI fell from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <translation>A fração do iodo marcado no HI caiu de {start} % para {end} % em {time}; a mistura completa dá {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI went from {start} % to {end} %, as full mixing gives.</source>
        <extracomment>The labelled share where it keeps with full mixing all along: {start}, {end} percentages.</extracomment>
        <translation>A fração do iodo marcado no HI foi de {start} % para {end} %, como dá a mistura completa.</translation>
    </message>
    <message>
        <source>In the vessel at {time}: {h2} H2, {i2} I2 and {hi} HI molecules, {count} per mol/L. In the hour before, {forward} reactions ran forward and {reverse} back.</source>
        <extracomment>The molecules view&apos;s vessel, told at the end of the described plot: {time} &quot;20:00&quot;; {h2}, {i2}, {hi} numbers of molecules; {count} molecules per mol/L; {forward} and {reverse} the reactions each way in the hour before.</extracomment>
        <translation>No recipiente às {time}: {h2} moléculas de H2, {i2} de I2 e {hi} de HI, {count} por mol/L. Na hora anterior, {forward} reações foram no sentido direto e {reverse} no inverso.</translation>
    </message>
    <message>
        <source>{count} molecules per mol/L</source>
        <extracomment>The molecules view: how many molecules stand for 1 mol/L, {count} &quot;100&quot;.</extracomment>
        <translation>{count} moléculas por mol/L</translation>
    </message>
    <message>
        <source>I* in HI: {hi} of {all}</source>
        <extracomment>The molecules view: the labelled iodine atoms ({hi} of {all}) now in HI.</extracomment>
        <translation>I* em HI: {hi} de {all}</translation>
    </message>
    <message>
        <source>last hour: {forward} forward, {reverse} reverse</source>
        <extracomment>The molecules view: the reactions each way over the last hour shown.</extracomment>
        <translation>última hora: {forward} diretas, {reverse} inversas</translation>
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
        <translation>&amp;Tentar novamente</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>The table and the description are shown below the plot.</source>
        <translation>A tabela e a descrição aparecem abaixo do gráfico.</translation>
    </message>
    <message>
        <source>View: {view}.</source>
        <translation>Visão: {view}.</translation>
    </message>
    <message>
        <source>Projector Colours on.</source>
        <translation>Cores para projetor ativadas.</translation>
    </message>
    <message>
        <source>Projector Colours off.</source>
        <translation>Cores para projetor desativadas.</translation>
    </message>
    <message>
        <source>Less Motion on: the molecules stand still between their reactions.</source>
        <translation>Menos movimento ativado: as moléculas ficam paradas entre suas reações.</translation>
    </message>
    <message>
        <source>Less Motion off.</source>
        <translation>Menos movimento desativado.</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Runs</source>
        <translation>Execuções</translation>
    </message>
    <message>
        <source>No run has been shown yet.</source>
        <translation>Nenhuma execução foi mostrada ainda.</translation>
    </message>
    <message>
        <source>The runs shown, one row per showing</source>
        <translation>As execuções mostradas, uma linha por exibição</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Salvar as execuções</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Runs…</source>
        <translation>Execuções…</translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Salvar dados…</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Salvar dados</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tabelas CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>RunTableDialog</name>
    <message>
        <source>Table and Description</source>
        <translation>Tabela e descrição</translation>
    </message>
    <message>
        <source>Values of the run, one row per hour</source>
        <translation>Valores do ensaio, uma linha por hora</translation>
    </message>
</context>
<context>
    <name>RunValues</name>
    <message>
        <source>Table and Description…</source>
        <translation>Tabela e descrição…</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>&quot;{file}&quot; could not be saved: {reason}</source>
        <translation>Não foi possível salvar “{file}”: {reason}</translation>
    </message>
</context>
<context>
    <name>SingleKeys</name>
    <message>
        <source>Single-Key Shortcuts</source>
        <translation>Atalhos de uma tecla</translation>
    </message>
</context>
<context>
    <name>StepLengthMenu</name>
    <message>
        <source>&amp;Steps</source>
        <translation>&amp;Passos</translation>
    </message>
    <message>
        <source>60-second steps (as designed)</source>
        <translation>passos de 60 segundos (como projetado)</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <translation>passos de 1 segundo</translation>
    </message>
</context>
<context>
    <name>StepNotice</name>
    <message>
        <source>Run again with 1-second steps</source>
        <translation>Executar de novo com passos de 1 segundo</translation>
    </message>
    <message>
        <source>The same experiment, each minute made of 60 steps of one second</source>
        <translation>O mesmo experimento, cada minuto feito de 60 passos de um segundo</translation>
    </message>
</context>
<context>
    <name>TShowGraph</name>
    <message>
        <source>Click mouse on screen to resume</source>
        <translation>Clique na tela para retomar</translation>
    </message>
    <message>
        <source>Click mouse on screen to pause</source>
        <translation>Clique na tela para pausar</translation>
    </message>
    <message>
        <source>Graph of results</source>
        <translation>Gráfico dos resultados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Equilíbrio hidrogênio – iodo – iodeto de hidrogênio</translation>
    </message>
    <message>
        <source>Enter values for hydrogen, iodine, and hydrogen iodide concentrations.</source>
        <translation>Digite as concentrações de hidrogênio, iodo e iodeto de hidrogênio.</translation>
    </message>
    <message>
        <source>Allowed temperatures are from 250 to 450 deg. C.</source>
        <translation>Temperaturas permitidas: de 250 a 450 °C.</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>Mostrar gráfico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Hydrogen gas starting concentration (M)</source>
        <translation>Concentração inicial de hidrogênio (M)</translation>
    </message>
    <message>
        <source>Iodine gas starting concentration (M)</source>
        <translation>Concentração inicial de iodo (M)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide starting concentration (M)</source>
        <translation>Concentração inicial de iodeto de hidrogênio (M)</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message>
        <source>Projector Colours</source>
        <translation>Cores para projetor</translation>
    </message>
    <message>
        <source>Less Motion</source>
        <extracomment>The molecules view&apos;s molecules stand still between their reactions.</extracomment>
        <translation>Menos movimento</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>é um pipe, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
</context>
</TS>
