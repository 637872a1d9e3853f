/*
 * Builds a window's widgets from its WindowFrame into a WindowHost. build makes the content area,
 * the page stack and the optional tab bar. It then makes each creation run's controls, or the
 * timer for page 0, then the controls beside the pages. It finishes by checking that every page
 * control was made, setting the focus chain and failing on bound events that no control wires.
 * Plain controls are kept in the host by name. Array elements are kept in a ControlArray whose
 * factory copies the first row made. Page numbers and tab places travel as dynamic properties on
 * the widgets.
 */
#include "window/WindowBuilder.h"

#include "window/Canvas.h"
#include "window/ControlArray.h"
#include "window/PictureGroupBox.h"
#include "window/WindowEvents.h"
#include "window/WindowGeometry.h"
#include "window/WindowPictures.h"
#include "window/WindowTimer.h"

#include "model/XmlText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <limits>

using namespace ControlTable;

namespace
{

// Dynamic property names: the page number on each page widget, which pageOf reads; a control's tab
// place, which collectFocus reads; and the panel height kept on the tab bar.
const char *const kPageProperty = "qvPage";
const char *const kTabProperty = "qvTab";
const char *const kPanelHeightProperty = "qvPanelHeight";

// AlignRight wins when both AlignRight and AlignCenter are set; with neither, text is aligned
// left.
Qt::Alignment alignment(unsigned flags)
{
    if (flags & AlignRight)
        return Qt::AlignRight;
    if (flags & AlignCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// Splits at '|' and drops empty pieces, so "a||b|" gives a and b, and an empty text gives no
// items.
QStringList rowsOf(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

QWidget *makeWidget(const Row &row, QWidget *parent)
{
    const QString text = QString::fromUtf8(row.text);
    const unsigned f = row.flags;
    switch (row.kind) {
    case Kind::Label: {
        auto *label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setAlignment(alignment(f) | Qt::AlignTop);
        label->setWordWrap(f & Wrap);
        return label;
    }
    case Kind::Edit: {
        auto *edit = new QLineEdit(parent);
        edit->setText(text);
        edit->setAlignment(alignment(f) | Qt::AlignVCenter);
        edit->setReadOnly(f & ReadOnly);
        if (f & FileText)
            edit->setMaxLength(XmlText::kMostTextLength);
        edit->setTextMargins(0, 0, 0, 0);
        return edit;
    }
    case Kind::TextArea: {
        auto *area = new QTextEdit(parent);
        area->setAcceptRichText(f & StyledText);
        area->setReadOnly(f & ReadOnly);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setAlignment(alignment(f));
        area->setPlainText(text);
        return area;
    }
    case Kind::Popup:
    case Kind::Combo: {
        auto *combo = new QComboBox(parent);
        // A Combo is editable with no completer and no insertion, so typed text never joins the
        // items; a Popup only picks from its items.
        if (row.kind == Kind::Combo) {
            combo->setEditable(true);
            combo->setCompleter(nullptr);
            combo->setInsertPolicy(QComboBox::NoInsert);
        }
        combo->addItems(rowsOf(row.text));
        // Checked selects the first item when there is one; otherwise the index is -1 and nothing
        // is selected.
        combo->setCurrentIndex((f & Checked) && combo->count() > 0 ? 0 : -1);
        // Clearing the edit text starts the line empty even when Checked made item 0 current.
        if (row.kind == Kind::Combo)
            combo->setEditText(QString());
        return combo;
    }
    case Kind::Group:
        return new PictureGroupBox(text, parent);
    case Kind::Separator: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case Kind::Canvas: {
        auto *canvas = new Canvas(parent);
        if (!text.isEmpty())
            canvas->setBackdrop(WindowPictures::picture(text));
        return canvas;
    }
    case Kind::CheckBox: {
        auto *box = new QCheckBox(text, parent);
        box->setChecked(f & Checked);
        return box;
    }
    case Kind::Radio: {
        auto *radio = new QRadioButton(text, parent);
        radio->setChecked(f & Checked);
        return radio;
    }
    case Kind::Button: {
        auto *button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        button->setDefault(f & Default);
        return button;
    }
    case Kind::Progress: {
        auto *bar = new QProgressBar(parent);
        // The row's text gives the maximum; a text that is not a number gives 0, so the range is 0
        // to 0.
        bar->setRange(0, text.toInt());
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    case Kind::List: {
        auto *list = new QTreeWidget(parent);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        const QStringList headings = rowsOf(row.text);
        // With no headings the list gets one stretched column and a hidden header; otherwise it
        // gets one resizable column per heading, with the last column stretching.
        if (headings.isEmpty()) {
            list->setColumnCount(1);
            list->setHeaderHidden(true);
            list->header()->setSectionResizeMode(QHeaderView::Stretch);
        } else {
            list->setColumnCount(int(headings.size()));
            list->setHeaderLabels(headings);
            list->header()->setSectionResizeMode(QHeaderView::Interactive);
            list->header()->setStretchLastSection(true);
            list->setColumnWidth(0, 100);
        }
        list->setRootIsDecorated(f & Hierarchical);
        list->setSelectionMode((f & MultiSelect) ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
        return list;
    }
    }
    return nullptr;
}

// Names a control in error texts, for example "efName", or "rbArray(1)" for an array element.
QString controlText(const Row &row)
{
    return row.index < 0 ? QString::fromLatin1(row.name)
                         : QStringLiteral("%1(%2)").arg(QLatin1String(row.name)).arg(row.index);
}

QString pageText(const WindowFrame &frame, int page)
{
    return QStringLiteral("page %1 (\"%2\")")
        .arg(page)
        .arg(QString::fromUtf8(frame.pages[page - 1].caption));
}

// A run whose end is the int maximum is open: from 3 with no end reads "3 on", and from 3 to 7
// reads "3-7".
QString spanText(const Run &run)
{
    return run.to == std::numeric_limits<int>::max()
               ? QStringLiteral("%1 on").arg(run.from)
               : QStringLiteral("%1-%2").arg(run.from).arg(run.to);
}

// A control is made only by a run of its page that takes its creation place. A place no run
// takes leaves the control unmade, and the window would then fail on its first binding of it
// with no word of the cause; a place two runs take would make it twice.
void checkRuns(const WindowHost &host)
{
    // The runs come from runsOf, so a frame that lists none gets one run per page over places 0
    // and up. For each page, spans collects every run for the message.
    const WindowFrame &frame = host.frame();
    const QList<Run> runs = WindowBuilder::runsOf(frame);
    for (int page = 1; page <= frame.pages.size(); ++page) {
        QStringList spans;
        for (const Run &run : runs)
            if (run.page == page)
                spans << spanText(run);
        for (const Row &row : frame.page(page)) {
            QStringList taking;
            for (const Run &run : runs)
                if (run.page == page && row.order >= run.from && row.order <= run.to)
                    taking << spanText(run);
            // A row taken by exactly one run passes; none or several raise a FrameError naming the
            // window, the control, the page and the place.
            if (taking.size() == 1)
                continue;
            const QString where =
                QStringLiteral("%1: the control %2 of %3 has the creation place %4")
                    .arg(host.window()->objectName(), controlText(row), pageText(frame, page))
                    .arg(row.order);
            if (taking.isEmpty())
                throw FrameError(
                    QStringLiteral("%1, which none of the page's creation runs (%2) takes: give "
                                   "the place to a run in the window's frame.")
                        .arg(where, spans.isEmpty() ? QStringLiteral("none") : spans.join(", "))
                        .toStdString());
            throw FrameError(QStringLiteral("%1, which the creation runs %2 each take: it would "
                                            "be made twice.")
                                 .arg(where, taking.join(QStringLiteral(" and ")))
                                 .toStdString());
        }
    }
}

} // namespace

// The family and the pixel sizes are fixed, not taken from the system. The size flags are tested
// in order, so the last one set wins: Size10 with Size16 gives 16, and Small alone gives 11.
QFont WindowBuilder::font(unsigned flags)
{
    // Control sizes are laid out for a 13 pixel system font and an 11 pixel small one.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    int pixels = (flags & Small) ? 11 : 13;
    if (flags & Size10)
        pixels = 10;
    if (flags & Size12)
        pixels = 12;
    if (flags & Size16)
        pixels = 16;
    f.setPixelSize(pixels);
    f.setBold(flags & Bold);
    f.setItalic(false);
    return f;
}

QWidget *WindowBuilder::buildFrame(WindowHost &host)
{
    // Creation-run errors are raised before any widget is made.
    checkRuns(host);
    const WindowFrame &frame = host.frame();
    QWidget *window = host.window();
    auto *content = new QWidget(window);
    content->setObjectName(QStringLiteral("content"));
    // The content area is registered with WindowGeometry before make places any control through
    // WindowGeometry::setRect.
    content->setFixedSize(frame.content);
    WindowGeometry::setContentRoot(content);
    host.m_content = content;

    // The panel frame lies under the pages, the tab strip over them; the pages are transparent
    // and as large as the content area, so a page's origin is the content origin.
    const QString tabName = frame.tabName ? QString::fromLatin1(frame.tabName) : QString();
    QFrame *panel = nullptr;
    if (frame.tabName) {
        panel = new QFrame(content);
        panel->setObjectName(tabName + QStringLiteral("Panel"));
        panel->setFrameShape(QFrame::StyledPanel);
    }

    auto *pages = new QStackedWidget(content);
    pages->setObjectName(frame.tabName ? tabName + QStringLiteral("Pages")
                                       : QStringLiteral("pages"));
    pages->setGeometry(QRect(QPoint(0, 0), frame.content));
    // A frame with no pages still gets one page widget. Page widgets are numbered from 1, and the
    // number is stored in kPageProperty.
    const int pageCount = std::max(1, int(frame.pages.size()));
    for (int page = 1; page <= pageCount; ++page) {
        auto *w = new QWidget(pages);
        w->setObjectName(frame.tabName ? tabName + QStringLiteral("Page%1").arg(page)
                                       : QStringLiteral("page%1").arg(page));
        w->setProperty(kPageProperty, page);
        w->setGeometry(QRect(QPoint(0, 0), frame.content));
        pages->addWidget(w);
    }
    host.m_pages = pages;

    // Tab index i shows stack widget i, which is page i + 1. The tab bar is also kept as a control
    // under the tab name, and the panel's first height is the frame's tab panel height.
    if (frame.tabName) {
        auto *tabs = new QTabBar(content);
        tabs->setObjectName(tabName);
        tabs->setFont(font(0));
        tabs->setDrawBase(false);
        tabs->setExpanding(false);
        for (const WindowFrame::Page &page : frame.pages)
            tabs->addTab(QString::fromUtf8(page.caption));
        tabs->setCurrentIndex(0);
        QObject::connect(tabs, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
        host.m_tabs = tabs;
        host.m_controls.insert(tabName, tabs);
        setTabPanelHeight(host, frame.tabPanel.height());
        tabs->raise();
    }
    return content;
}

int WindowBuilder::tabStripHeight(const WindowHost &host)
{
    return host.tabBar() ? host.tabBar()->sizeHint().height() : 0;
}

int WindowBuilder::tabPanelHeight(const WindowHost &host)
{
    return host.tabBar() ? host.tabBar()->property(kPanelHeightProperty).toInt() : 0;
}

// Puts the strip at the top of the panel rectangle, and the panel frame one pixel above the
// strip's bottom so that their edges overlap. For example, top 40, strip 24 and height 300 put the
// panel at 63 with height 277, ending at 340. The height is then stored for tabPanelHeight.
void WindowBuilder::setTabPanelHeight(WindowHost &host, int height)
{
    QTabBar *tabs = host.tabBar();
    if (!tabs)
        return;
    const QRect panelRect = host.frame().tabPanel;
    const int strip = tabStripHeight(host);
    tabs->setGeometry(panelRect.left(), panelRect.top(), panelRect.width(), strip);
    if (auto *panel = host.content()->findChild<QFrame *>(
            tabs->objectName() + QStringLiteral("Panel"), Qt::FindDirectChildrenOnly))
        panel->setGeometry(panelRect.left(), panelRect.top() + strip - 1, panelRect.width(),
                           height - strip + 1);
    tabs->setProperty(kPanelHeightProperty, height);
}

void WindowBuilder::setContentHeight(WindowHost &host, int height)
{
    host.content()->setFixedHeight(height);
    host.pages()->setFixedHeight(height);
    for (int i = 0; i < host.pages()->count(); ++i)
        host.pages()->widget(i)->resize(host.pages()->width(), height);
}

// A named parent is used only if it has already been made. Otherwise the control goes on its page
// widget, or on the content area for page 0, which the fixed controls use.
QWidget *WindowBuilder::make(WindowHost &host, int page, const Row &row)
{
    QWidget *parent = row.parent ? host.find(QString::fromLatin1(row.parent)) : nullptr;
    if (!parent)
        parent = page > 0 ? host.pages()->widget(page - 1) : host.content();
    QWidget *w = makeWidget(row, parent);
    w->setObjectName(QString::fromLatin1(row.name));
    w->setFont(font(row.flags));
    w->setProperty(kTabProperty, row.tab);
    WindowGeometry::setRect(w, row.left, row.top, row.width, row.height);
    w->setEnabled(!(row.flags & Disabled));
    w->setVisible(!(row.flags & Hidden));
    host.events()->wire(w, QString::fromLatin1(row.events), row.index >= 0, row.flags & TakesTab);
    return w;
}

// Page 0 stands for the timer: it is made, switched off, only when the frame names one. Other
// pages make only the rows whose place lies from from to to, inclusive.
void WindowBuilder::buildRun(WindowHost &host, int page, int from, int to)
{
    if (page == 0) {
        if (!host.frame().timerName)
            return;
        QWidget *window = host.window();
        auto *timer = new WindowTimer(window);
        timer->setObjectName(QString::fromLatin1(host.frame().timerName));
        timer->setMode(WindowTimer::ModeOff);
        host.events()->wireTimer(timer);
        host.m_timer = timer;
        return;
    }
    WindowHost *hostPtr = &host;
    for (const Row &row : host.frame().page(page)) {
        if (row.order < from || row.order > to)
            continue;
        if (row.index < 0) {
            QWidget *w = make(host, page, row);
            host.m_controls.insert(w->objectName(), w);
            continue;
        }
        const QString name = QString::fromLatin1(row.name);
        // Elements of one name share one ControlArray, owned by the window.
        ControlArray *array = host.m_arrays.value(name);
        if (!array) {
            // The first element made is the template of elements added at run time.
            array = new ControlArray(name, host.window());
            array->setTemplateIndex(row.index);
            const Row templ = row;
            // The factory keeps a copy of the template row and a pointer to the host, so elements
            // added later need the host to be alive.
            array->setFactory([hostPtr, page, templ] { return make(*hostPtr, page, templ); });
            host.m_arrays.insert(name, array);
        }
        array->insert(row.index, make(host, page, row));
    }
}

// A frame listing no runs gets one run per page, in page order, taking every place from 0 up. A
// timer run {0, 0, 0} comes last when the frame names a timer.
QList<Run> WindowBuilder::runsOf(const WindowFrame &frame)
{
    if (!frame.runs.isEmpty())
        return frame.runs;
    QList<Run> runs;
    for (int page = 1; page <= frame.pages.size(); ++page)
        runs.append({page, 0, std::numeric_limits<int>::max()});
    if (frame.timerName)
        runs.append({0, 0, 0});
    return runs;
}

// Builds the runs by their index in runsOf, from first to last inclusive, clamped to the list; a
// window building in parts calls this for each range and then calls finish.
void WindowBuilder::buildRuns(WindowHost &host, int first, int last)
{
    const QList<Run> runs = runsOf(host.frame());
    for (int i = std::max(0, first); i <= last && i < runs.size(); ++i)
        buildRun(host, runs[i].page, runs[i].from, runs[i].to);
}

// Fixed controls are made as page 0, so they sit on the content area beside the stack unless they
// name a parent.
void WindowBuilder::buildFixed(WindowHost &host)
{
    if (!host.frame().fixed)
        return;
    for (const Row &row : host.frame().fixed()) {
        QWidget *w = make(host, 0, row);
        host.m_controls.insert(w->objectName(), w);
    }
}

// A missing plain control or array element raises a FrameError pointing at the unbuilt run. The
// focus chain is then set over everything made. Events that the binding table binds but no control
// wires raise a BindingError.
void WindowBuilder::finish(WindowHost &host)
{
    // A window that makes its controls in parts must have built every run of its frame.
    const WindowFrame &frame = host.frame();
    for (int page = 1; page <= frame.pages.size(); ++page) {
        for (const Row &row : frame.page(page)) {
            const QString name = QString::fromLatin1(row.name);
            const ControlArray *array = host.m_arrays.value(name);
            const bool made = row.index < 0 ? !host.m_controls.value(name).isNull()
                                            : array && array->element(row.index) != nullptr;
            if (!made)
                throw FrameError(
                    QStringLiteral("%1: the control %2 of %3 (creation place %4) "
                                   "was never made: the window did not build the "
                                   "run that takes it.")
                        .arg(host.window()->objectName(), controlText(row), pageText(frame, page))
                        .arg(row.order)
                        .toStdString());
        }
    }
    applyFocusOrder(host);
    const QStringList unwired = host.events()->unwired();
    if (!unwired.isEmpty())
        throw BindingError(host.window()->objectName().toStdString() +
                           " binds handlers to events its controls do not wire: " +
                           unwired.join(QStringLiteral(", ")).toStdString());
}

// The frame must exist before runs place controls on its pages. The fixed controls come before
// finish, so the checks and the focus chain cover them too.
QWidget *WindowBuilder::build(WindowHost &host)
{
    QWidget *content = buildFrame(host);
    buildRuns(host, 0, int(runsOf(host.frame()).size()) - 1);
    buildFixed(host);
    finish(host);
    return content;
}

// Climbs through the parents to the first widget that carries a page number; controls outside the
// pages, such as the tab bar, answer 0.
int WindowBuilder::pageOf(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget())
        if (w->property(kPageProperty).isValid())
            return w->property(kPageProperty).toInt();
    return 0;
}

namespace
{

// Takes the container's direct child widgets whose tab place is valid and 0 or more, sorted by
// place; ties keep the children's order. A group box is not added itself: its members are inserted
// where it stands.
void collectFocus(QWidget *container, QList<QWidget *> &chain)
{
    QList<QWidget *> kids;
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->property(kTabProperty).toInt() >= 0 && w->property(kTabProperty).isValid())
            kids.append(w);
    }
    std::stable_sort(kids.begin(), kids.end(), [](QWidget *a, QWidget *b) {
        return a->property(kTabProperty).toInt() < b->property(kTabProperty).toInt();
    });
    for (QWidget *w : kids) {
        if (qobject_cast<QGroupBox *>(w))
            collectFocus(w, chain);
        else
            chain.append(w);
    }
}

} // namespace

// The chain starts with the tab bar, followed by each page's controls in page order. Each
// setTabOrder call links a widget to the next, and a negative tab place leaves a control out.
void WindowBuilder::applyFocusOrder(WindowHost &host)
{
    QList<QWidget *> chain;
    if (host.tabBar())
        chain.append(host.tabBar());
    for (int page = 0; page < host.pages()->count(); ++page)
        collectFocus(host.pages()->widget(page), chain);
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
