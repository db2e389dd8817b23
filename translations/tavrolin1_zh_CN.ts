<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccessiblePlot</name>
    <message>
        <source>Plot: {view}</source>
        <extracomment>What a screen reader calls the plot; {view} the view: &quot;Concentrations&quot;.</extracomment>
        <translation>图表：{view}</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>The concentration and temperature data you have entered cannot be plotted as it causes a mathematical overflow error.</source>
        <translation>输入的浓度和温度会导致数学溢出，无法绘图。</translation>
    </message>
</context>
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point overflow</source>
        <translation>浮点溢出</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮点除以零</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>无效的浮点运算</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>A&amp;dd a gas</source>
        <translation>添加气体(&amp;D)</translation>
    </message>
    <message>
        <source>A&amp;mount (M):</source>
        <translation>数量 (M)(&amp;M)：</translation>
    </message>
    <message>
        <source>0 to 4 mol/L</source>
        <translation>0 至 4 mol/L</translation>
    </message>
    <message>
        <source>&amp;Remove a gas</source>
        <translation>移除气体(&amp;R)</translation>
    </message>
    <message>
        <source>0 to 4 mol/L, no more than there is</source>
        <translation>0 至 4 mol/L，不超过现有的量</translation>
    </message>
    <message>
        <source>New &amp;temperature</source>
        <translation>新温度(&amp;T)</translation>
    </message>
    <message>
        <source>Te&amp;mperature (°C):</source>
        <translation>温度 (°C)(&amp;M)：</translation>
    </message>
    <message>
        <source>250 to 450 °C</source>
        <translation>250 至 450 °C</translation>
    </message>
    <message>
        <source>New &amp;volume</source>
        <translation>新体积(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Factor (volume ×):</source>
        <translation>系数（体积 ×）(&amp;F)：</translation>
    </message>
    <message>
        <source>0.25 to 4: 0.5 halves the volume, 2 doubles it</source>
        <translation>0.25 至 4：0.5 使体积减半，2 使体积加倍</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>气体</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>气体(&amp;G)：</translation>
    </message>
    <message>
        <source>After this run, change the vessel:</source>
        <translation>本次运行结束后，更改容器：</translation>
    </message>
    <message>
        <source>&amp;Label iodine</source>
        <translation>标记碘(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Share labelled:</source>
        <translation>标记比例(&amp;S)：</translation>
    </message>
    <message>
        <source>above 0, at most 1: the share of the iodine atoms now in I2; once</source>
        <translation>大于 0，至多 1：现在位于 I2 中的碘原子的比例；仅一次</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Close and discard this experiment of {runs} runs?</source>
        <translation>关闭并放弃这个包含 {runs} 次运行的实验？</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>保持打开</translation>
    </message>
</context>
<context>
    <name>ComparisonControl</name>
    <message>
        <source>The comparison is cleared.</source>
        <translation>对比已清空。</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>保留用于对比</translation>
    </message>
    <message>
        <source>Clear Comparison</source>
        <translation>清空对比</translation>
    </message>
    <message>
        <source>{run} is kept for comparison ({count} of {most}); the next runs are drawn in front of it.</source>
        <translation>{run} 已保留用于对比（{count}/{most}）；之后的运行画在它前面。</translation>
    </message>
    <message>
        <source>{run} is kept already.</source>
        <translation>{run} 已经保留。</translation>
    </message>
    <message>
        <source>A comparison holds at most {most} runs; Clear Comparison makes room.</source>
        <translation>一次对比最多保留 {most} 次运行；“清空对比”可腾出空间。</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>The amount of Hydrogen to add must be between 0 and 4</source>
        <translation>要添加的氢气量必须在 0 到 4 之间</translation>
    </message>
    <message>
        <source>The amount of Hydrogen to remove must be between 0 and 4</source>
        <translation>要移除的氢气量必须在 0 到 4 之间</translation>
    </message>
    <message>
        <source>Hydrogen concentration after the change must be between 0 and 4</source>
        <translation>更改后的氢气浓度必须在 0 到 4 之间</translation>
    </message>
    <message>
        <source>The amount of Iodine to add must be between 0 and 4</source>
        <translation>要添加的碘量必须在 0 到 4 之间</translation>
    </message>
    <message>
        <source>The amount of Iodine to remove must be between 0 and 4</source>
        <translation>要移除的碘量必须在 0 到 4 之间</translation>
    </message>
    <message>
        <source>Iodine concentration after the change must be between 0 and 4</source>
        <translation>更改后的碘浓度必须在 0 到 4 之间</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to add must be between 0 and 4</source>
        <translation>要添加的碘化氢量必须在 0 到 4 之间</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to remove must be between 0 and 4</source>
        <translation>要移除的碘化氢量必须在 0 到 4 之间</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration after the change must be between 0 and 4</source>
        <translation>更改后的碘化氢浓度必须在 0 到 4 之间</translation>
    </message>
    <message>
        <source>The volume factor must be between 0.25 and 4</source>
        <translation>体积系数必须在 0.25 到 4 之间</translation>
    </message>
    <message>
        <source>Hydrogen concentration must be between 1 and 0.0</source>
        <translation>氢气浓度必须在 0.0 到 1 之间</translation>
    </message>
    <message>
        <source>Iodine concentration must be between 1 and 0.0</source>
        <translation>碘浓度必须在 0.0 到 1 之间</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration must be between 2 and 0.0</source>
        <translation>碘化氢浓度必须在 0.0 到 2 之间</translation>
    </message>
    <message>
        <source>If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present</source>
        <translation>如果没有碘化氢，则必须同时有氢气和碘</translation>
    </message>
    <message>
        <source>Temperature must be between 250 and 450 degrees C.</source>
        <translation>温度必须在 250 到 450 °C 之间。</translation>
    </message>
    <message>
        <source>The share of iodine to label must be above 0 and at most 1</source>
        <translation>要标记的碘的比例必须大于 0 且不超过 1</translation>
    </message>
    <message>
        <source>There is no Iodine to label</source>
        <translation>没有可标记的碘</translation>
    </message>
    <message>
        <source>Iodine is labelled only once in an experiment</source>
        <translation>一次实验中碘只能标记一次</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>ExperimentControl</name>
    <message>
        <source>&amp;Change…</source>
        <translation>更改(&amp;C)…</translation>
    </message>
    <message>
        <source>With 1-second steps the runs end elsewhere, and these changes cannot be made there; they are left out: {changes}</source>
        <translation>使用 1 秒步长时运行结束于别处，这些更改无法在那里进行，因此被略去：{changes}</translation>
    </message>
    <message>
        <source>Change the vessel and run another twenty hours</source>
        <translation>更改容器并再模拟二十小时</translation>
    </message>
    <message>
        <source>An experiment holds at most {changes} changes.</source>
        <translation>一个实验最多包含 {changes} 次更改。</translation>
    </message>
    <message>
        <source>The change {change} is undone.</source>
        <translation>已撤销更改 {change}。</translation>
    </message>
    <message>
        <source>Back to the experiment before its last change</source>
        <translation>回到最后一次更改之前的实验</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>撤销上一次更改</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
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
        <translation>空格</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>系统语言</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The run is on; pause it to read its steps</source>
        <translation>运行正在进行；暂停后可读取各步</translation>
    </message>
    <message>
        <source>Use the arrow keys to read the steps</source>
        <translation>用方向键读取各步</translation>
    </message>
    <message>
        <source>The table and the description fill when the run is paused or has ended.</source>
        <translation>运行暂停或结束后，表格和描述才会填入。</translation>
    </message>
    <message>
        <source>A link that sets up this experiment</source>
        <translation>设置本实验的链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Link to this experiment</source>
        <translation>本实验的链接</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>收听</translation>
    </message>
    <message>
        <source>Values of the run</source>
        <translation>运行数值</translation>
    </message>
    <message>
        <source>Run 20 more hours</source>
        <translation>再运行 20 小时</translation>
    </message>
    <message>
        <source>Part of the link could not be used and was left out: </source>
        <translation>链接的一部分无法使用，已忽略：</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>链接已复制。</translation>
    </message>
    <message>
        <source>Select the link and copy it.</source>
        <translation>请选择链接并复制。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The curves can be heard once the run is paused or has ended.</source>
        <translation>运行暂停或结束后即可收听曲线。</translation>
    </message>
    <message>
        <source>Listening to {gas}: higher for more, a click each hour.</source>
        <translation>正在播放 {gas}：音越高浓度越大，每小时一声咔嗒。</translation>
    </message>
    <message>
        <source>The picture could not be copied: </source>
        <translation>无法复制图片：</translation>
    </message>
    <message>
        <source>The 80-bit arithmetic cannot be set up here.</source>
        <translation>此处无法建立 80 位运算。</translation>
    </message>
    <message>
        <source>Concentrations of H2, I2 and HI over twenty hours</source>
        <translation>H2、I2 和 HI 二十小时内的浓度</translation>
    </message>
    <message>
        <source>Forward and reverse rates over twenty hours</source>
        <translation>二十小时内的正反应和逆反应速率</translation>
    </message>
    <message>
        <source>log10 Q and log10 K over twenty hours</source>
        <translation>二十小时内的 log10 Q 和 log10 K</translation>
    </message>
    <message>
        <source>Next from the link: {change}</source>
        <translation>链接中的下一步：{change}</translation>
    </message>
    <message>
        <source>Listen to a curve; the arrow keys choose the gas</source>
        <translation>收听一条曲线；方向键选择气体</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Share of the labelled iodine in HI, beside full mixing</source>
        <translation>HI 中标记碘的比例，与完全混合对照</translation>
    </message>
    <message>
        <source>Molecules of H2, I2 and HI in the vessel, beside their concentrations</source>
        <translation>容器中的 H2、I2 和 HI 分子及其浓度</translation>
    </message>
</context>
<context>
    <name>PlotViewChoice</name>
    <message>
        <source>Rates</source>
        <extracomment>The view of the forward and reverse reaction rates.</extracomment>
        <translation>速率</translation>
    </message>
    <message>
        <source>Q and K</source>
        <translation>Q 和 K</translation>
    </message>
    <message>
        <source>Concentrations</source>
        <translation>浓度</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Next View</source>
        <translation>下一视图</translation>
    </message>
    <message>
        <source>Labelled Iodine</source>
        <extracomment>The view of the labelled iodine atoms&apos; share in HI.</extracomment>
        <translation>标记碘</translation>
    </message>
    <message>
        <source>Molecules</source>
        <extracomment>The view of the molecules in the vessel beside the concentrations.</extracomment>
        <translation>分子</translation>
    </message>
</context>
<context>
    <name>PlotWords</name>
    <message>
        <source>{species} rises from {start} to {end} mol/L</source>
        <translation>{species} 从 {start} 升至 {end} mol/L</translation>
    </message>
    <message>
        <source>{species} falls from {start} to {end} mol/L</source>
        <translation>{species} 从 {start} 降至 {end} mol/L</translation>
    </message>
    <message>
        <source>{species} stays at {end} mol/L</source>
        <translation>{species} 保持在 {end} mol/L</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>Ends the sentence of a gas.</extracomment>
        <translation>。</translation>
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
        <translation>第 {run} 次运行，从 {hour} h 起，温度 {temperature} °C：</translation>
    </message>
    <message>
        <source>The run lasts {time}.</source>
        <translation>本次运行持续 {time}。</translation>
    </message>
    <message>
        <source>At the end K = {k}; Q is undefined.</source>
        <translation>最终 K = {k}；Q 无定义。</translation>
    </message>
    <message>
        <source>Time (hours)</source>
        <translation>时间（小时）</translation>
    </message>
    <message>
        <source>Concentration (M)</source>
        <translation>浓度 (M)</translation>
    </message>
    <message>
        <source>Rate ({unit})</source>
        <extracomment>The rates view&apos;s vertical axis title; {unit} &quot;mmol/(L·s)&quot;.</extracomment>
        <translation>速率 ({unit})</translation>
    </message>
    <message>
        <source>forward rate</source>
        <translation>正反应速率</translation>
    </message>
    <message>
        <source>reverse rate</source>
        <translation>逆反应速率</translation>
    </message>
    <message>
        <source>{time} at {temperature}</source>
        <extracomment>{time} on the plot&apos;s axis, &quot;21:05&quot;; {temperature} &quot;400 °C&quot;.</extracomment>
        <translation>{time}，{temperature}</translation>
    </message>
    <message>
        <source>forward {rate}</source>
        <extracomment>The reading of the forward reaction&apos;s rate: {rate} a number and its unit.</extracomment>
        <translation>正反应 {rate}</translation>
    </message>
    <message>
        <source>reverse {rate}</source>
        <translation>逆反应 {rate}</translation>
    </message>
    <message>
        <source>forward/reverse {ratio}</source>
        <translation>正/逆 {ratio}</translation>
    </message>
    <message>
        <source>Time (h:min)</source>
        <translation>时间 (h:min)</translation>
    </message>
    <message>
        <source>The run has ended. {values}. K = {k}, Q = {q}.</source>
        <extracomment>Spoken by a screen reader at the end of a run.</extracomment>
        <translation>运行已结束。{values}。K = {k}，Q = {q}。</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <extracomment>After K and Q on a plot whose runs were computed in steps of one second.</extracomment>
        <translation>1 秒步长</translation>
    </message>
    <message>
        <source>Below zero at {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps left a concentration below zero; {time} on the plot&apos;s axis, &quot;0:01&quot;; {temperature} &quot;425&quot;.</extracomment>
        <translation>在 {time} 低于零：在 {temperature} °C 时 60 秒步长过长</translation>
    </message>
    <message>
        <source>Its values cannot be trusted: run it again with 1-second steps.</source>
        <extracomment>Follows BelowZero in the description of such a run.</extracomment>
        <translation>其数值不可信：请用 1 秒步长重新运行。</translation>
    </message>
    <message>
        <source>Computed in 1-second steps.</source>
        <extracomment>Leads the description of a plot computed in steps of one second.</extracomment>
        <translation>以 1 秒步长计算。</translation>
    </message>
    <message>
        <source>Swings across K from {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps swing across the equilibrium to its end without settling; {time} on the plot&apos;s axis, &quot;0:05&quot;; {temperature} &quot;440&quot;.</extracomment>
        <translation>从 {time} 起在 K 两侧来回摆动：在 {temperature} °C 时 60 秒步长过长</translation>
    </message>
    <message>
        <source>Paused at {time}</source>
        <extracomment>Spoken when a run is paused: {time} on the plot&apos;s axis, &quot;2:05&quot;.</extracomment>
        <translation>暂停于 {time}</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>已继续</translation>
    </message>
    <message>
        <source>Rate ({unit}), log scale</source>
        <extracomment>The rates view&apos;s vertical axis title where it is logarithmic; {unit} &quot;µmol/(L·s)&quot;.</extracomment>
        <translation>速率（{unit}），对数刻度</translation>
    </message>
    <message>
        <source>Q (log scale)</source>
        <extracomment>The Q view&apos;s vertical axis title.</extracomment>
        <translation>Q（对数刻度）</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was added.</source>
        <extracomment>A change between runs: {hour} where it was made on the time axis, {amount} &quot;0.5&quot;.</extracomment>
        <translation>在 {hour} h 时加入了 {amount} mol/L {species}。</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was removed.</source>
        <translation>在 {hour} h 时移除了 {amount} mol/L {species}。</translation>
    </message>
    <message>
        <source>At {hour} h, the temperature was set to {temperature} °C.</source>
        <translation>在 {hour} h 时温度设为 {temperature} °C。</translation>
    </message>
    <message>
        <source>At {hour} h, the volume was multiplied by {factor}.</source>
        <extracomment>{factor} &quot;0.5&quot;: every concentration is divided by it.</extracomment>
        <translation>在 {hour} h 时体积乘以 {factor}。</translation>
    </message>
    <message>
        <source>Q = {q} is below K = {k}, so the net reaction runs forward.</source>
        <extracomment>Q and K where a run starts; {q} may be &quot;0&quot; or &quot;∞&quot;.</extracomment>
        <translation>Q = {q} 小于 K = {k}，因此净反应正向进行。</translation>
    </message>
    <message>
        <source>Q = {q} is above K = {k}, so the net reaction runs back.</source>
        <translation>Q = {q} 大于 K = {k}，因此净反应逆向进行。</translation>
    </message>
    <message>
        <source>Q = {q} equals K = {k}: nothing shifts.</source>
        <translation>Q = {q} 等于 K = {k}：平衡不移动。</translation>
    </message>
    <message>
        <source>It reaches equilibrium (Q within 1 % of K) after {time}.</source>
        <extracomment>{time} from the run&apos;s start, &quot;3 h 10 min&quot;.</extracomment>
        <translation>{time} 后达到平衡（Q 与 K 相差不超过 1 %）。</translation>
    </message>
    <message>
        <source>It has not reached equilibrium after {time}: Q/K = {ratio}.</source>
        <extracomment>{ratio} Q/K at the run&apos;s end, &quot;0.013&quot;.</extracomment>
        <translation>{time} 后仍未达到平衡：Q/K = {ratio}。</translation>
    </message>
    <message>
        <source>{time} after {change}</source>
        <extracomment>The table&apos;s row for the state a change left: {time} &quot;20:00&quot;; {change} &quot;+0.5 H2&quot;, &quot;400 °C&quot;, &quot;V ×0.5&quot;.</extracomment>
        <translation>{time}，{change} 之后</translation>
    </message>
    <message>
        <source>At {temperature} °C:</source>
        <extracomment>Leads the description of a plot of one run: K means nothing without its temperature.</extracomment>
        <translation>在 {temperature} °C 时：</translation>
    </message>
    <message>
        <source>{h2} {i2} {hi} at {temperature}</source>
        <extracomment>A run kept for comparison, named at its end by its start: &quot;1 1 0 at 350 °C&quot; ({h2} {i2} {hi} the entered concentrations).</extracomment>
        <translation>{h2} {i2} {hi}，{temperature}</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The log of runs: its columns&apos; headings, and how a run ended.</extracomment>
        <translation>运行</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>failed step</source>
        <translation>步骤失败</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Drawn behind for comparison: {runs}.</source>
        <extracomment>The described plot&apos;s last sentence where runs are kept for comparison: {runs} each KeptEnding, after semicolons.</extracomment>
        <translation>画在后面用于对比：{runs}。</translation>
    </message>
    <message>
        <source>{run}, ending with H2 {h2}, I2 {i2}, HI {hi} mol/L</source>
        <translation>{run}，结束时 H2 {h2}、I2 {i2}、HI {hi} mol/L</translation>
    </message>
    <message>
        <source>At {hour} h, a share of {share} of the iodine atoms in I2 was labelled.</source>
        <extracomment>{share} &quot;0.5&quot;: the share of the iodine atoms then in I2 that were labelled.</extracomment>
        <translation>在 {hour} 小时，I2 中比例为 {share} 的碘原子被标记。</translation>
    </message>
    <message>
        <source>Labelled iodine in HI (%)</source>
        <extracomment>The labelled-iodine view&apos;s vertical axis title.</extracomment>
        <translation>HI 中的标记碘 (%)</translation>
    </message>
    <message>
        <source>labelled iodine in HI</source>
        <extracomment>The labelled-iodine view&apos;s key: its curve, and its line at the share full mixing gives.</extracomment>
        <translation>HI 中的标记碘</translation>
    </message>
    <message>
        <source>full mixing</source>
        <translation>完全混合</translation>
    </message>
    <message>
        <source>in HI {share}</source>
        <extracomment>The labelled-iodine view&apos;s readings: {share} a percentage, &quot;71.2 %&quot;.</extracomment>
        <translation>在 HI 中 {share}</translation>
    </message>
    <message>
        <source>full mixing {share}</source>
        <translation>完全混合 {share}</translation>
    </message>
    <message>
        <source>no iodine labelled yet</source>
        <translation>尚未标记碘</translation>
    </message>
    <message>
        <source>The concentrations stayed within 0.1 % of where they started.</source>
        <extracomment>A run with labelled iodine whose concentrations did not move.</extracomment>
        <translation>各浓度与起始值的偏差保持在 0.1 % 以内。</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI rose from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <extracomment>{start} and {end} whole percentages; {time} &quot;5 h 10 min&quot;; {mixed} the percentage full mixing gives.</extracomment>
        <translation>HI 中标记碘的比例在 {time} 内从 {start} % 升至 {end} %；完全混合给出 {mixed} %。</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI fell from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <translation>HI 中标记碘的比例在 {time} 内从 {start} % 降至 {end} %；完全混合给出 {mixed} %。</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI went from {start} % to {end} %, as full mixing gives.</source>
        <extracomment>The labelled share where it keeps with full mixing all along: {start}, {end} percentages.</extracomment>
        <translation>HI 中标记碘的比例从 {start} % 变为 {end} %，与完全混合一致。</translation>
    </message>
    <message>
        <source>In the vessel at {time}: {h2} H2, {i2} I2 and {hi} HI molecules, {count} per mol/L. In the hour before, {forward} reactions ran forward and {reverse} back.</source>
        <extracomment>The molecules view&apos;s vessel, told at the end of the described plot: {time} &quot;20:00&quot;; {h2}, {i2}, {hi} numbers of molecules; {count} molecules per mol/L; {forward} and {reverse} the reactions each way in the hour before.</extracomment>
        <translation>{time} 时容器中：{h2} 个 H2、{i2} 个 I2 和 {hi} 个 HI 分子，每 mol/L {count} 个。此前一小时内，正反应 {forward} 次，逆反应 {reverse} 次。</translation>
    </message>
    <message>
        <source>{count} molecules per mol/L</source>
        <extracomment>The molecules view: how many molecules stand for 1 mol/L, {count} &quot;100&quot;.</extracomment>
        <translation>每 mol/L {count} 个分子</translation>
    </message>
    <message>
        <source>I* in HI: {hi} of {all}</source>
        <extracomment>The molecules view: the labelled iodine atoms ({hi} of {all}) now in HI.</extracomment>
        <translation>HI 中的 I*：{hi}/{all}</translation>
    </message>
    <message>
        <source>last hour: {forward} forward, {reverse} reverse</source>
        <extracomment>The molecules view: the reactions each way over the last hour shown.</extracomment>
        <translation>最近一小时：正向 {forward}，逆向 {reverse}</translation>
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
        <translation>重试(&amp;R)</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>The table and the description are shown below the plot.</source>
        <translation>表格和说明显示在图下方。</translation>
    </message>
    <message>
        <source>View: {view}.</source>
        <translation>视图：{view}。</translation>
    </message>
    <message>
        <source>Projector Colours on.</source>
        <translation>投影仪配色已开启。</translation>
    </message>
    <message>
        <source>Projector Colours off.</source>
        <translation>投影仪配色已关闭。</translation>
    </message>
    <message>
        <source>Less Motion on: the molecules stand still between their reactions.</source>
        <translation>减少动画已开启：分子在两次反应之间保持静止。</translation>
    </message>
    <message>
        <source>Less Motion off.</source>
        <translation>减少动画已关闭。</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Runs</source>
        <translation>运行记录</translation>
    </message>
    <message>
        <source>No run has been shown yet.</source>
        <translation>尚未显示任何运行。</translation>
    </message>
    <message>
        <source>The runs shown, one row per showing</source>
        <translation>已显示的运行，每次显示一行</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>保存运行记录</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Runs…</source>
        <translation>运行记录…</translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Copy Picture</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>保存图片…</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>保存数据…</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV 表格 (*.csv)</translation>
    </message>
</context>
<context>
    <name>RunTableDialog</name>
    <message>
        <source>Table and Description</source>
        <translation>表格和描述</translation>
    </message>
    <message>
        <source>Values of the run, one row per hour</source>
        <translation>运行数值，每小时一行</translation>
    </message>
</context>
<context>
    <name>RunValues</name>
    <message>
        <source>Table and Description…</source>
        <translation>表格和描述…</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>&quot;{file}&quot; could not be saved: {reason}</source>
        <translation>无法保存“{file}”：{reason}</translation>
    </message>
</context>
<context>
    <name>SingleKeys</name>
    <message>
        <source>Single-Key Shortcuts</source>
        <translation>单键快捷键</translation>
    </message>
</context>
<context>
    <name>StepLengthMenu</name>
    <message>
        <source>&amp;Steps</source>
        <translation>步长(&amp;S)</translation>
    </message>
    <message>
        <source>60-second steps (as designed)</source>
        <translation>60 秒步长（按设计）</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <translation>1 秒步长</translation>
    </message>
</context>
<context>
    <name>StepNotice</name>
    <message>
        <source>Run again with 1-second steps</source>
        <translation>用 1 秒步长重新运行</translation>
    </message>
    <message>
        <source>The same experiment, each minute made of 60 steps of one second</source>
        <translation>同一实验，每分钟由 60 个 1 秒步长组成</translation>
    </message>
</context>
<context>
    <name>TShowGraph</name>
    <message>
        <source>Click mouse on screen to resume</source>
        <translation>在屏幕上单击鼠标以继续</translation>
    </message>
    <message>
        <source>Click mouse on screen to pause</source>
        <translation>在屏幕上单击鼠标以暂停</translation>
    </message>
    <message>
        <source>Graph of results</source>
        <translation>结果图表</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Tap to resume</source>
        <translation>轻触以继续</translation>
    </message>
    <message>
        <source>Tap to pause</source>
        <translation>轻触以暂停</translation>
    </message>
</context>
<context>
    <name>TStartUP</name>
    <message>
        <source>Hydrogen - Iodine - Hydrogen Iodide Equilibrium</source>
        <translation>氢气 - 碘 - 碘化氢平衡</translation>
    </message>
    <message>
        <source>Enter values for hydrogen, iodine, and hydrogen iodide concentrations.</source>
        <translation>请输入氢气、碘和碘化氢的浓度。</translation>
    </message>
    <message>
        <source>Allowed temperatures are from 250 to 450 deg. C.</source>
        <translation>允许的温度为 250 至 450 °C。</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>显示图表</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hydrogen gas starting concentration (M)</source>
        <translation>氢气初始浓度 (M)</translation>
    </message>
    <message>
        <source>Iodine gas starting concentration (M)</source>
        <translation>碘初始浓度 (M)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide starting concentration (M)</source>
        <translation>碘化氢初始浓度 (M)</translation>
    </message>
    <message>
        <source>Temperature (deg C )</source>
        <translation>温度 (°C)</translation>
    </message>
</context>
<context>
    <name>ViewActions</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>Projector Colours</source>
        <translation>投影仪配色</translation>
    </message>
    <message>
        <source>Less Motion</source>
        <extracomment>The molecules view&apos;s molecules stand still between their reactions.</extracomment>
        <translation>减少动画</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a device, not a file</source>
        <translation>这是设备，不是文件</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>这是管道，不是文件</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>这是套接字，不是文件</translation>
    </message>
</context>
</TS>
