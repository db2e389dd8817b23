<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AccessiblePlot</name>
    <message>
        <source>Plot: {view}</source>
        <extracomment>What a screen reader calls the plot; {view} the view: &quot;Concentrations&quot;.</extracomment>
        <translation>الرسم البياني: {view}</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>The concentration and temperature data you have entered cannot be plotted as it causes a mathematical overflow error.</source>
        <translation>لا يمكن رسم التراكيز ودرجة الحرارة التي أدخلتها لأنها تسبب فيضًا رياضيًا.</translation>
    </message>
</context>
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point overflow</source>
        <translation>فيض في الفاصلة العائمة</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>قسمة على صفر في الفاصلة العائمة</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>عملية فاصلة عائمة غير صالحة</translation>
    </message>
</context>
<context>
    <name>ChangeDialog</name>
    <message>
        <source>A&amp;dd a gas</source>
        <translation>إضافة غاز (&amp;D)</translation>
    </message>
    <message>
        <source>A&amp;mount (M):</source>
        <translation>الكمية (M) (&amp;M):</translation>
    </message>
    <message>
        <source>0 to 4 mol/L</source>
        <translation>من 0 إلى 4 mol/L</translation>
    </message>
    <message>
        <source>&amp;Remove a gas</source>
        <translation>إزالة غاز (&amp;R)</translation>
    </message>
    <message>
        <source>0 to 4 mol/L, no more than there is</source>
        <translation>من 0 إلى 4 mol/L، لا أكثر من الموجود</translation>
    </message>
    <message>
        <source>New &amp;temperature</source>
        <translation>درجة حرارة جديدة (&amp;T)</translation>
    </message>
    <message>
        <source>Te&amp;mperature (°C):</source>
        <translation>درجة الحرارة (°C) (&amp;M):</translation>
    </message>
    <message>
        <source>250 to 450 °C</source>
        <translation>من 250 إلى 450 °C</translation>
    </message>
    <message>
        <source>New &amp;volume</source>
        <translation>حجم جديد (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Factor (volume ×):</source>
        <translation>المعامل (الحجم ×) (&amp;F):</translation>
    </message>
    <message>
        <source>0.25 to 4: 0.5 halves the volume, 2 doubles it</source>
        <translation>من 0.25 إلى 4: القيمة 0.5 تنصّف الحجم، والقيمة 2 تضاعفه</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>الغاز</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>الغاز (&amp;G):</translation>
    </message>
    <message>
        <source>After this run, change the vessel:</source>
        <translation>بعد هذا التشغيل، غيّر الوعاء:</translation>
    </message>
    <message>
        <source>&amp;Label iodine</source>
        <translation>وسم اليود (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Share labelled:</source>
        <translation>النسبة الموسومة (&amp;S):</translation>
    </message>
    <message>
        <source>above 0, at most 1: the share of the iodine atoms now in I2; once</source>
        <translation>أكبر من 0 وحتى 1: نسبة ذرات اليود الموجودة الآن في I2؛ مرة واحدة</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Close and discard this experiment of {runs} runs?</source>
        <translation>إغلاق هذه التجربة وتجاهلها (عدد مرات التشغيل: {runs})؟</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>إبقاء مفتوحًا</translation>
    </message>
</context>
<context>
    <name>ComparisonControl</name>
    <message>
        <source>The comparison is cleared.</source>
        <translation>تم مسح المقارنة.</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>احتفظ للمقارنة</translation>
    </message>
    <message>
        <source>Clear Comparison</source>
        <translation>امسح المقارنة</translation>
    </message>
    <message>
        <source>{run} is kept for comparison ({count} of {most}); the next runs are drawn in front of it.</source>
        <translation>تم الاحتفاظ بـ {run} للمقارنة ({count} من {most})؛ تُرسم التشغيلات التالية أمامه.</translation>
    </message>
    <message>
        <source>{run} is kept already.</source>
        <translation>{run} محفوظ من قبل.</translation>
    </message>
    <message>
        <source>A comparison holds at most {most} runs; Clear Comparison makes room.</source>
        <translation>تتسع المقارنة لـ {most} تشغيلات على الأكثر؛ «امسح المقارنة» يفسح المجال.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>The amount of Hydrogen to add must be between 0 and 4</source>
        <translation>يجب أن تكون كمية الهيدروجين المضافة بين 0 و4</translation>
    </message>
    <message>
        <source>The amount of Hydrogen to remove must be between 0 and 4</source>
        <translation>يجب أن تكون كمية الهيدروجين المزالة بين 0 و4</translation>
    </message>
    <message>
        <source>Hydrogen concentration after the change must be between 0 and 4</source>
        <translation>يجب أن يكون تركيز الهيدروجين بعد التغيير بين 0 و4</translation>
    </message>
    <message>
        <source>The amount of Iodine to add must be between 0 and 4</source>
        <translation>يجب أن تكون كمية اليود المضافة بين 0 و4</translation>
    </message>
    <message>
        <source>The amount of Iodine to remove must be between 0 and 4</source>
        <translation>يجب أن تكون كمية اليود المزالة بين 0 و4</translation>
    </message>
    <message>
        <source>Iodine concentration after the change must be between 0 and 4</source>
        <translation>يجب أن يكون تركيز اليود بعد التغيير بين 0 و4</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to add must be between 0 and 4</source>
        <translation>يجب أن تكون كمية يوديد الهيدروجين المضافة بين 0 و4</translation>
    </message>
    <message>
        <source>The amount of Hydrogen Iodide to remove must be between 0 and 4</source>
        <translation>يجب أن تكون كمية يوديد الهيدروجين المزالة بين 0 و4</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration after the change must be between 0 and 4</source>
        <translation>يجب أن يكون تركيز يوديد الهيدروجين بعد التغيير بين 0 و4</translation>
    </message>
    <message>
        <source>The volume factor must be between 0.25 and 4</source>
        <translation>يجب أن يكون معامل الحجم بين 0.25 و4</translation>
    </message>
    <message>
        <source>Hydrogen concentration must be between 1 and 0.0</source>
        <translation>يجب أن يكون تركيز الهيدروجين بين 1 و0.0</translation>
    </message>
    <message>
        <source>Iodine concentration must be between 1 and 0.0</source>
        <translation>يجب أن يكون تركيز اليود بين 1 و0.0</translation>
    </message>
    <message>
        <source>Hydrogen Iodide concentration must be between 2 and 0.0</source>
        <translation>يجب أن يكون تركيز يوديد الهيدروجين بين 2 و0.0</translation>
    </message>
    <message>
        <source>If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present</source>
        <translation>إذا لم يوجد يوديد الهيدروجين فيجب وجود الهيدروجين واليود معًا</translation>
    </message>
    <message>
        <source>Temperature must be between 250 and 450 degrees C.</source>
        <translation>يجب أن تكون درجة الحرارة بين 250 و450 °C.</translation>
    </message>
    <message>
        <source>The share of iodine to label must be above 0 and at most 1</source>
        <translation>يجب أن تكون نسبة اليود المراد وسمه أكبر من 0 وألا تزيد على 1</translation>
    </message>
    <message>
        <source>There is no Iodine to label</source>
        <translation>لا يوجد يود لوسمه</translation>
    </message>
    <message>
        <source>Iodine is labelled only once in an experiment</source>
        <translation>يُوسَم اليود مرة واحدة فقط في التجربة</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>ExperimentControl</name>
    <message>
        <source>&amp;Change…</source>
        <translation>تغيير… (&amp;C)</translation>
    </message>
    <message>
        <source>With 1-second steps the runs end elsewhere, and these changes cannot be made there; they are left out: {changes}</source>
        <translation>بخطوات من ثانية واحدة تنتهي الجولات في مكان آخر، ولا يمكن إجراء هذه التغييرات هناك؛ لذا تُركت: {changes}</translation>
    </message>
    <message>
        <source>Change the vessel and run another twenty hours</source>
        <translation>غيّر الوعاء وحاكِ عشرين ساعة أخرى</translation>
    </message>
    <message>
        <source>An experiment holds at most {changes} changes.</source>
        <translation>تتسع التجربة لـ {changes} تغييرات على الأكثر.</translation>
    </message>
    <message>
        <source>The change {change} is undone.</source>
        <translation>تم التراجع عن التغيير {change}.</translation>
    </message>
    <message>
        <source>Back to the experiment before its last change</source>
        <translation>العودة إلى التجربة قبل آخر تغيير فيها</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>تراجع عن آخر تغيير</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع (&amp;U)</translation>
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
        <translation>المسافة</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>لغة النظام</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The run is on; pause it to read its steps</source>
        <translation>التشغيل جارٍ؛ أوقفه مؤقتًا لقراءة خطواته</translation>
    </message>
    <message>
        <source>Use the arrow keys to read the steps</source>
        <translation>استخدم مفاتيح الأسهم لقراءة الخطوات</translation>
    </message>
    <message>
        <source>The table and the description fill when the run is paused or has ended.</source>
        <translation>يُملأ الجدول والوصف عندما يكون التشغيل متوقفًا مؤقتًا أو منتهيًا.</translation>
    </message>
    <message>
        <source>A link that sets up this experiment</source>
        <translation>رابط يهيّئ هذه التجربة</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Link to this experiment</source>
        <translation>رابط إلى هذه التجربة</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>استماع</translation>
    </message>
    <message>
        <source>Values of the run</source>
        <translation>قيم التشغيل</translation>
    </message>
    <message>
        <source>Run 20 more hours</source>
        <translation>20 ساعة أخرى</translation>
    </message>
    <message>
        <source>Part of the link could not be used and was left out: </source>
        <translation>تعذّر استخدام جزء من الرابط فتُرك: </translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>نُسخ الرابط.</translation>
    </message>
    <message>
        <source>Select the link and copy it.</source>
        <translation>حدّد الرابط وانسخه.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>The curves can be heard once the run is paused or has ended.</source>
        <translation>يمكن سماع المنحنيات عندما يكون التشغيل متوقفًا مؤقتًا أو منتهيًا.</translation>
    </message>
    <message>
        <source>Listening to {gas}: higher for more, a click each hour.</source>
        <translation>الاستماع إلى {gas}: أعلى لكمية أكبر، ونقرة كل ساعة.</translation>
    </message>
    <message>
        <source>The picture could not be copied: </source>
        <translation>تعذّر نسخ الصورة: </translation>
    </message>
    <message>
        <source>The 80-bit arithmetic cannot be set up here.</source>
        <translation>لا يمكن إعداد حساب 80 بت هنا.</translation>
    </message>
    <message>
        <source>Concentrations of H2, I2 and HI over twenty hours</source>
        <translation>تراكيز H2 وI2 وHI خلال عشرين ساعة</translation>
    </message>
    <message>
        <source>Forward and reverse rates over twenty hours</source>
        <translation>سرعتا التفاعل الأمامي والعكسي خلال عشرين ساعة</translation>
    </message>
    <message>
        <source>log10 Q and log10 K over twenty hours</source>
        <translation>log10 Q وlog10 K خلال عشرين ساعة</translation>
    </message>
    <message>
        <source>Next from the link: {change}</source>
        <translation>التالي من الرابط: {change}</translation>
    </message>
    <message>
        <source>Listen to a curve; the arrow keys choose the gas</source>
        <translation>الاستماع إلى منحنى؛ تختار مفاتيح الأسهم الغاز</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Share of the labelled iodine in HI, beside full mixing</source>
        <translation>نسبة اليود الموسوم في HI، بجانب الامتزاج التام</translation>
    </message>
    <message>
        <source>Molecules of H2, I2 and HI in the vessel, beside their concentrations</source>
        <translation>جزيئات H2 وI2 وHI في الوعاء، بجانب تراكيزها</translation>
    </message>
</context>
<context>
    <name>PlotViewChoice</name>
    <message>
        <source>Rates</source>
        <extracomment>The view of the forward and reverse reaction rates.</extracomment>
        <translation>السرعات</translation>
    </message>
    <message>
        <source>Q and K</source>
        <translation>Q وK</translation>
    </message>
    <message>
        <source>Concentrations</source>
        <translation>التراكيز</translation>
    </message>
    <message>
        <source>View</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Next View</source>
        <translation>العرض التالي</translation>
    </message>
    <message>
        <source>Labelled Iodine</source>
        <extracomment>The view of the labelled iodine atoms&apos; share in HI.</extracomment>
        <translation>اليود الموسوم</translation>
    </message>
    <message>
        <source>Molecules</source>
        <extracomment>The view of the molecules in the vessel beside the concentrations.</extracomment>
        <translation>الجزيئات</translation>
    </message>
</context>
<context>
    <name>PlotWords</name>
    <message>
        <source>{species} rises from {start} to {end} mol/L</source>
        <translation>{species} يرتفع من {start} إلى {end} mol/L</translation>
    </message>
    <message>
        <source>{species} falls from {start} to {end} mol/L</source>
        <translation>{species} ينخفض من {start} إلى {end} mol/L</translation>
    </message>
    <message>
        <source>{species} stays at {end} mol/L</source>
        <translation>{species} يبقى عند {end} mol/L</translation>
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
        <translation>التشغيل {run}، من {hour} h عند {temperature} °C:</translation>
    </message>
    <message>
        <source>The run lasts {time}.</source>
        <translation>يستمر التشغيل {time}.</translation>
    </message>
    <message>
        <source>At the end K = {k}; Q is undefined.</source>
        <translation>في النهاية K = {k}؛ وQ غير معرّف.</translation>
    </message>
    <message>
        <source>Time (hours)</source>
        <translation>الزمن (ساعات)</translation>
    </message>
    <message>
        <source>Concentration (M)</source>
        <translation>التركيز (M)</translation>
    </message>
    <message>
        <source>Rate ({unit})</source>
        <extracomment>The rates view&apos;s vertical axis title; {unit} &quot;mmol/(L·s)&quot;.</extracomment>
        <translation>السرعة ({unit})</translation>
    </message>
    <message>
        <source>forward rate</source>
        <translation>سرعة التفاعل الأمامي</translation>
    </message>
    <message>
        <source>reverse rate</source>
        <translation>سرعة التفاعل العكسي</translation>
    </message>
    <message>
        <source>{time} at {temperature}</source>
        <extracomment>{time} on the plot&apos;s axis, &quot;21:05&quot;; {temperature} &quot;400 °C&quot;.</extracomment>
        <translation>{time} عند {temperature}</translation>
    </message>
    <message>
        <source>forward {rate}</source>
        <extracomment>The reading of the forward reaction&apos;s rate: {rate} a number and its unit.</extracomment>
        <translation>الأمامي {rate}</translation>
    </message>
    <message>
        <source>reverse {rate}</source>
        <translation>العكسي {rate}</translation>
    </message>
    <message>
        <source>forward/reverse {ratio}</source>
        <translation>الأمامي/العكسي {ratio}</translation>
    </message>
    <message>
        <source>Time (h:min)</source>
        <translation>الزمن (h:min)</translation>
    </message>
    <message>
        <source>The run has ended. {values}. K = {k}, Q = {q}.</source>
        <extracomment>Spoken by a screen reader at the end of a run.</extracomment>
        <translation>انتهى التشغيل. {values}. K = {k}، Q = {q}.</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <extracomment>After K and Q on a plot whose runs were computed in steps of one second.</extracomment>
        <translation>خطوات من ثانية واحدة</translation>
    </message>
    <message>
        <source>Below zero at {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps left a concentration below zero; {time} on the plot&apos;s axis, &quot;0:01&quot;; {temperature} &quot;425&quot;.</extracomment>
        <translation>تحت الصفر عند {time}: خطوة من 60 ثانية طويلة جدًا عند {temperature} °C</translation>
    </message>
    <message>
        <source>Its values cannot be trusted: run it again with 1-second steps.</source>
        <extracomment>Follows BelowZero in the description of such a run.</extracomment>
        <translation>لا يمكن الوثوق بقيمه: شغّله مرة أخرى بخطوات من ثانية واحدة.</translation>
    </message>
    <message>
        <source>Computed in 1-second steps.</source>
        <extracomment>Leads the description of a plot computed in steps of one second.</extracomment>
        <translation>محسوبة بخطوات من ثانية واحدة.</translation>
    </message>
    <message>
        <source>Swings across K from {time}: a 60-second step is too long at {temperature} °C</source>
        <extracomment>Said at the end of a run whose 60-second steps swing across the equilibrium to its end without settling; {time} on the plot&apos;s axis, &quot;0:05&quot;; {temperature} &quot;440&quot;.</extracomment>
        <translation>يتأرجح حول K منذ {time}: خطوة من 60 ثانية طويلة جدًا عند {temperature} °C</translation>
    </message>
    <message>
        <source>Paused at {time}</source>
        <extracomment>Spoken when a run is paused: {time} on the plot&apos;s axis, &quot;2:05&quot;.</extracomment>
        <translation>متوقف مؤقتًا عند {time}</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>استُؤنف</translation>
    </message>
    <message>
        <source>Rate ({unit}), log scale</source>
        <extracomment>The rates view&apos;s vertical axis title where it is logarithmic; {unit} &quot;µmol/(L·s)&quot;.</extracomment>
        <translation>المعدل ({unit})، مقياس لوغاريتمي</translation>
    </message>
    <message>
        <source>Q (log scale)</source>
        <extracomment>The Q view&apos;s vertical axis title.</extracomment>
        <translation>Q (مقياس لوغاريتمي)</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was added.</source>
        <extracomment>A change between runs: {hour} where it was made on the time axis, {amount} &quot;0.5&quot;.</extracomment>
        <translation>عند {hour} ساعة، أُضيف {amount} مول/لتر من {species}.</translation>
    </message>
    <message>
        <source>At {hour} h, {amount} mol/L {species} was removed.</source>
        <translation>عند {hour} ساعة، أُزيل {amount} مول/لتر من {species}.</translation>
    </message>
    <message>
        <source>At {hour} h, the temperature was set to {temperature} °C.</source>
        <translation>عند {hour} ساعة، ضُبطت درجة الحرارة على {temperature} °C.</translation>
    </message>
    <message>
        <source>At {hour} h, the volume was multiplied by {factor}.</source>
        <extracomment>{factor} &quot;0.5&quot;: every concentration is divided by it.</extracomment>
        <translation>عند {hour} ساعة، ضُرب الحجم في {factor}.</translation>
    </message>
    <message>
        <source>Q = {q} is below K = {k}, so the net reaction runs forward.</source>
        <extracomment>Q and K where a run starts; {q} may be &quot;0&quot; or &quot;∞&quot;.</extracomment>
        <translation>Q = {q} أصغر من K = {k}، لذا يسير التفاعل الصافي إلى الأمام.</translation>
    </message>
    <message>
        <source>Q = {q} is above K = {k}, so the net reaction runs back.</source>
        <translation>Q = {q} أكبر من K = {k}، لذا يسير التفاعل الصافي إلى الخلف.</translation>
    </message>
    <message>
        <source>Q = {q} equals K = {k}: nothing shifts.</source>
        <translation>Q = {q} يساوي K = {k}: لا يحدث أي إزاحة.</translation>
    </message>
    <message>
        <source>It reaches equilibrium (Q within 1 % of K) after {time}.</source>
        <extracomment>{time} from the run&apos;s start, &quot;3 h 10 min&quot;.</extracomment>
        <translation>يبلغ الاتزان (Q ضمن 1 % من K) بعد {time}.</translation>
    </message>
    <message>
        <source>It has not reached equilibrium after {time}: Q/K = {ratio}.</source>
        <extracomment>{ratio} Q/K at the run&apos;s end, &quot;0.013&quot;.</extracomment>
        <translation>لم يبلغ الاتزان بعد {time}: Q/K = {ratio}.</translation>
    </message>
    <message>
        <source>{time} after {change}</source>
        <extracomment>The table&apos;s row for the state a change left: {time} &quot;20:00&quot;; {change} &quot;+0.5 H2&quot;, &quot;400 °C&quot;, &quot;V ×0.5&quot;.</extracomment>
        <translation>{time} بعد {change}</translation>
    </message>
    <message>
        <source>At {temperature} °C:</source>
        <extracomment>Leads the description of a plot of one run: K means nothing without its temperature.</extracomment>
        <translation>عند {temperature} °C:</translation>
    </message>
    <message>
        <source>{h2} {i2} {hi} at {temperature}</source>
        <extracomment>A run kept for comparison, named at its end by its start: &quot;1 1 0 at 350 °C&quot; ({h2} {i2} {hi} the entered concentrations).</extracomment>
        <translation>{h2} {i2} {hi} عند {temperature}</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The log of runs: its columns&apos; headings, and how a run ended.</extracomment>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>When</source>
        <translation>متى</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>الخطوات</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>التغييرات</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>كامل</translation>
    </message>
    <message>
        <source>failed step</source>
        <translation>خطوة فاشلة</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>فيض</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>مغلق</translation>
    </message>
    <message>
        <source>Drawn behind for comparison: {runs}.</source>
        <extracomment>The described plot&apos;s last sentence where runs are kept for comparison: {runs} each KeptEnding, after semicolons.</extracomment>
        <translation>مرسومة في الخلف للمقارنة: {runs}.</translation>
    </message>
    <message>
        <source>{run}, ending with H2 {h2}, I2 {i2}, HI {hi} mol/L</source>
        <translation>{run}، ينتهي عند H2 {h2}، I2 {i2}، HI {hi} mol/L</translation>
    </message>
    <message>
        <source>At {hour} h, a share of {share} of the iodine atoms in I2 was labelled.</source>
        <extracomment>{share} &quot;0.5&quot;: the share of the iodine atoms then in I2 that were labelled.</extracomment>
        <translation>عند {hour} ساعة، وُسِمت نسبة {share} من ذرات اليود في I2.</translation>
    </message>
    <message>
        <source>Labelled iodine in HI (%)</source>
        <extracomment>The labelled-iodine view&apos;s vertical axis title.</extracomment>
        <translation>اليود الموسوم في HI (%)</translation>
    </message>
    <message>
        <source>labelled iodine in HI</source>
        <extracomment>The labelled-iodine view&apos;s key: its curve, and its line at the share full mixing gives.</extracomment>
        <translation>اليود الموسوم في HI</translation>
    </message>
    <message>
        <source>full mixing</source>
        <translation>الامتزاج التام</translation>
    </message>
    <message>
        <source>in HI {share}</source>
        <extracomment>The labelled-iodine view&apos;s readings: {share} a percentage, &quot;71.2 %&quot;.</extracomment>
        <translation>في HI {share}</translation>
    </message>
    <message>
        <source>full mixing {share}</source>
        <translation>الامتزاج التام {share}</translation>
    </message>
    <message>
        <source>no iodine labelled yet</source>
        <translation>لم يُوسَم اليود بعد</translation>
    </message>
    <message>
        <source>The concentrations stayed within 0.1 % of where they started.</source>
        <extracomment>A run with labelled iodine whose concentrations did not move.</extracomment>
        <translation>بقيت التراكيز في حدود 0.1 % من قيمها الابتدائية.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI rose from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <extracomment>{start} and {end} whole percentages; {time} &quot;5 h 10 min&quot;; {mixed} the percentage full mixing gives.</extracomment>
        <translation>ارتفعت نسبة اليود الموسوم في HI من {start} % إلى {end} % خلال {time}؛ ويعطي الامتزاج التام {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI fell from {start} % to {end} % in {time}; full mixing gives {mixed} %.</source>
        <translation>انخفضت نسبة اليود الموسوم في HI من {start} % إلى {end} % خلال {time}؛ ويعطي الامتزاج التام {mixed} %.</translation>
    </message>
    <message>
        <source>The labelled iodine&apos;s share in HI went from {start} % to {end} %, as full mixing gives.</source>
        <extracomment>The labelled share where it keeps with full mixing all along: {start}, {end} percentages.</extracomment>
        <translation>تغيّرت نسبة اليود الموسوم في HI من {start} % إلى {end} %، كما يعطي الامتزاج التام.</translation>
    </message>
    <message>
        <source>In the vessel at {time}: {h2} H2, {i2} I2 and {hi} HI molecules, {count} per mol/L. In the hour before, {forward} reactions ran forward and {reverse} back.</source>
        <extracomment>The molecules view&apos;s vessel, told at the end of the described plot: {time} &quot;20:00&quot;; {h2}, {i2}, {hi} numbers of molecules; {count} molecules per mol/L; {forward} and {reverse} the reactions each way in the hour before.</extracomment>
        <translation>في الوعاء عند {time}: {h2} جزيء H2 و{i2} جزيء I2 و{hi} جزيء HI، {count} لكل mol/L. في الساعة السابقة، جرى {forward} تفاعلًا أماميًا و{reverse} عكسيًا.</translation>
    </message>
    <message>
        <source>{count} molecules per mol/L</source>
        <extracomment>The molecules view: how many molecules stand for 1 mol/L, {count} &quot;100&quot;.</extracomment>
        <translation>{count} جزيء لكل mol/L</translation>
    </message>
    <message>
        <source>I* in HI: {hi} of {all}</source>
        <extracomment>The molecules view: the labelled iodine atoms ({hi} of {all}) now in HI.</extracomment>
        <translation>I* في HI: {hi} من {all}</translation>
    </message>
    <message>
        <source>last hour: {forward} forward, {reverse} reverse</source>
        <extracomment>The molecules view: the reactions each way over the last hour shown.</extracomment>
        <translation>آخر ساعة: {forward} أمامي، {reverse} عكسي</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for any other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>&amp;Retry</source>
        <translation>إعادة المحاولة (&amp;R)</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>The table and the description are shown below the plot.</source>
        <translation>الجدول والوصف معروضان تحت الرسم.</translation>
    </message>
    <message>
        <source>View: {view}.</source>
        <translation>العرض: {view}.</translation>
    </message>
    <message>
        <source>Projector Colours on.</source>
        <translation>ألوان جهاز العرض مفعّلة.</translation>
    </message>
    <message>
        <source>Projector Colours off.</source>
        <translation>ألوان جهاز العرض معطّلة.</translation>
    </message>
    <message>
        <source>Less Motion on: the molecules stand still between their reactions.</source>
        <translation>حركة أقل مفعّلة: تبقى الجزيئات ثابتة بين تفاعلاتها.</translation>
    </message>
    <message>
        <source>Less Motion off.</source>
        <translation>حركة أقل معطّلة.</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Runs</source>
        <translation>التشغيلات</translation>
    </message>
    <message>
        <source>No run has been shown yet.</source>
        <translation>لم يُعرض أي تشغيل بعد.</translation>
    </message>
    <message>
        <source>The runs shown, one row per showing</source>
        <translation>التشغيلات المعروضة، صف لكل عرض</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>احفظ التشغيلات</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>احفظ…</translation>
    </message>
    <message>
        <source>Runs…</source>
        <translation>التشغيلات…</translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Copy Picture</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>حفظ الصورة…</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>حفظ البيانات…</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>حفظ البيانات</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>جداول CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>RunTableDialog</name>
    <message>
        <source>Table and Description</source>
        <translation>الجدول والوصف</translation>
    </message>
    <message>
        <source>Values of the run, one row per hour</source>
        <translation>قيم التشغيل، صف لكل ساعة</translation>
    </message>
</context>
<context>
    <name>RunValues</name>
    <message>
        <source>Table and Description…</source>
        <translation>الجدول والوصف…</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>&quot;{file}&quot; could not be saved: {reason}</source>
        <translation>تعذّر حفظ &quot;{file}&quot;: {reason}</translation>
    </message>
</context>
<context>
    <name>SingleKeys</name>
    <message>
        <source>Single-Key Shortcuts</source>
        <translation>اختصارات المفتاح الواحد</translation>
    </message>
</context>
<context>
    <name>StepLengthMenu</name>
    <message>
        <source>&amp;Steps</source>
        <translation>ال&amp;خطوات</translation>
    </message>
    <message>
        <source>60-second steps (as designed)</source>
        <translation>خطوات من 60 ثانية (كما صُمّم)</translation>
    </message>
    <message>
        <source>1-second steps</source>
        <translation>خطوات من ثانية واحدة</translation>
    </message>
</context>
<context>
    <name>StepNotice</name>
    <message>
        <source>Run again with 1-second steps</source>
        <translation>شغّل مرة أخرى بخطوات من ثانية واحدة</translation>
    </message>
    <message>
        <source>The same experiment, each minute made of 60 steps of one second</source>
        <translation>التجربة نفسها، كل دقيقة من 60 خطوة مدة كل منها ثانية واحدة</translation>
    </message>
</context>
<context>
    <name>TShowGraph</name>
    <message>
        <source>Click mouse on screen to resume</source>
        <translation>انقر بالفأرة على الشاشة للاستئناف</translation>
    </message>
    <message>
        <source>Click mouse on screen to pause</source>
        <translation>انقر بالفأرة على الشاشة للإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Graph of results</source>
        <translation>الرسم البياني للنتائج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Tap to resume</source>
        <translation>انقر على الشاشة للاستئناف</translation>
    </message>
    <message>
        <source>Tap to pause</source>
        <translation>انقر على الشاشة للإيقاف المؤقت</translation>
    </message>
</context>
<context>
    <name>TStartUP</name>
    <message>
        <source>Hydrogen - Iodine - Hydrogen Iodide Equilibrium</source>
        <translation>اتزان الهيدروجين - اليود - يوديد الهيدروجين</translation>
    </message>
    <message>
        <source>Enter values for hydrogen, iodine, and hydrogen iodide concentrations.</source>
        <translation>أدخل تراكيز الهيدروجين واليود ويوديد الهيدروجين.</translation>
    </message>
    <message>
        <source>Allowed temperatures are from 250 to 450 deg. C.</source>
        <translation>درجات الحرارة المسموح بها من 250 إلى 450 °C.</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>عرض الرسم البياني</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Hydrogen gas starting concentration (M)</source>
        <translation>التركيز الابتدائي للهيدروجين (M)</translation>
    </message>
    <message>
        <source>Iodine gas starting concentration (M)</source>
        <translation>التركيز الابتدائي لليود (M)</translation>
    </message>
    <message>
        <source>Hydrogen Iodide starting concentration (M)</source>
        <translation>التركيز الابتدائي ليوديد الهيدروجين (M)</translation>
    </message>
    <message>
        <source>Temperature (deg C )</source>
        <translation>درجة الحرارة (°C)</translation>
    </message>
</context>
<context>
    <name>ViewActions</name>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>ملاءمة الشاشة</translation>
    </message>
    <message>
        <source>Projector Colours</source>
        <translation>ألوان جهاز العرض</translation>
    </message>
    <message>
        <source>Less Motion</source>
        <extracomment>The molecules view&apos;s molecules stand still between their reactions.</extracomment>
        <translation>حركة أقل</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a device, not a file</source>
        <translation>إنه جهاز وليس ملفًا</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>إنه أنبوب وليس ملفًا</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>إنه مقبس وليس ملفًا</translation>
    </message>
</context>
</TS>
