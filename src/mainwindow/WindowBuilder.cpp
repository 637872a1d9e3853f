/*
 * Builds the main window from the control tables. buildFrame makes the fixed content area, a stack
 * of four transparent full-size pages, a tab bar that switches them and a panel frame behind them.
 * buildRun turns each row of a page whose order lies in a range into a widget through make,
 * registering single controls and gathering indexed ones into one ControlArray per name.
 * applyFocusOrder then chains the tab order across the pages. Page widgets carry their number in
 * qvPage and controls their tab place in qvTab, which pageOf and the focus chain read back.
 * buildFrame must run first, because make parents rows to m_pages and setTabPanelHeight needs
 * m_tabMain.
 */
#include "mainwindow/WindowBuilder.h"

#include "mainwindow/Canvas.h"
#include "mainwindow/ControlArray.h"
#include "mainwindow/WindowEvents.h"
#include "mainwindow/WindowGeometry.h"
#include "mainwindow/WindowPictures.h"
#include "mainwindow/WindowTimer.h"
#include "mainwindow/wMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

using namespace ControlTable;

namespace
{

const char *const kPageProperty = "qvPage";
const char *const kTabProperty = "qvTab";
const int kContentWidth = 1024;
const int kContentHeight = 719;
// In content coordinates this leaves 20 pixels at the left and right (20 + 984 = 1004 of 1024), 15
// at the top, and 19 at the bottom (15 + 685 = 700 of 719).
const QRect kTabPanel(20, 15, 984, 685);

// AlignRight wins when both flags are set; with neither, the text is aligned left.
Qt::Alignment alignment(unsigned flags)
{
    if (flags & AlignRight)
        return Qt::AlignRight;
    if (flags & AlignCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

QStringList rowsOf(const char *text)
{
    // SkipEmptyParts drops blanks, so "" gives no rows and "A||B|" gives A and B.
    return QString::fromUtf8(text).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

QWidget *makeWidget(const Row &row, QWidget *parent)
{
    const QString text = QString::fromUtf8(row.text);
    const unsigned f = row.flags;
    switch (row.kind) {
    case Kind::Label: {
        auto *label = new QLabel(parent);
        // Plain text keeps markup in a row's text from being rendered.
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
        if (row.kind == Kind::Combo) {
            combo->setEditable(true);
            // With no completer nothing fills in typed text, and NoInsert keeps Enter from adding
            // the typed text as a new row.
            combo->setCompleter(nullptr);
            combo->setInsertPolicy(QComboBox::NoInsert);
        }
        combo->addItems(rowsOf(row.text));
        // Checked selects the first row when one exists; otherwise -1 leaves nothing selected.
        combo->setCurrentIndex((f & Checked) && combo->count() > 0 ? 0 : -1);
        // An editable combo starts with a blank edit text, even when Checked made row 0 current.
        if (row.kind == Kind::Combo)
            combo->setEditText(QString());
        return combo;
    }
    case Kind::Group:
        return new QGroupBox(text, parent);
    case Kind::Separator: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case Kind::Canvas: {
        auto *canvas = new Canvas(parent);
        // A row with no text gets no backdrop; a picture that cannot be found gives a null pixmap.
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
        // Turning auto-default off means only a row flagged Default becomes the default button.
        button->setAutoDefault(false);
        button->setDefault(f & Default);
        return button;
    }
    case Kind::List: {
        auto *list = new QTreeWidget(parent);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        const QStringList headings = rowsOf(row.text);
        // With no headings the list has one stretched column and no header; otherwise it has one
        // column per heading, the first 100 pixels wide and the last stretching.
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

} // namespace

QFont WindowBuilder::font(unsigned flags)
{
    // Control sizes are laid out for a 13 pixel system font and an 11 pixel small one.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Size16 is tested last, so it wins over Size12 and Small: Small|Size12 gives 12 pixels,
    // Size12|Size16 gives 16.
    int pixels = (flags & Small) ? 11 : 13;
    if (flags & Size12)
        pixels = 12;
    if (flags & Size16)
        pixels = 16;
    f.setPixelSize(pixels);
    f.setBold(flags & Bold);
    f.setItalic(false);
    return f;
}

void WindowBuilder::buildFrame(wMain *window)
{
    auto *content = new QWidget(window);
    content->setObjectName(QStringLiteral("content"));
    // The fixed size, together with the SetFixedSize constraint of the window's layout, keeps the
    // window from resizing.
    content->setFixedSize(kContentWidth, kContentHeight);
    WindowGeometry::setContentRoot(content);
    window->setCentralWidget(content);

    // The panel frame lies under the pages, the tab strip over them; the pages are transparent
    // and as large as the content area, so a page's origin is the content origin.
    auto *panel = new QFrame(content);
    panel->setObjectName(QStringLiteral("tabMainPanel"));
    panel->setFrameShape(QFrame::StyledPanel);

    auto *pages = new QStackedWidget(content);
    pages->setObjectName(QStringLiteral("tabMainPages"));
    pages->setGeometry(0, 0, kContentWidth, kContentHeight);
    // Stack index page - 1 holds page number page, so qvPage runs from 1 to 4 and pageOf returns 0
    // for anything outside the pages.
    for (int page = 1; page <= 4; ++page) {
        auto *w = new QWidget(pages);
        w->setObjectName(QStringLiteral("tabMainPage%1").arg(page));
        w->setProperty(kPageProperty, page);
        w->setGeometry(0, 0, kContentWidth, kContentHeight);
        pages->addWidget(w);
    }

    auto *tabs = new QTabBar(content);
    tabs->setObjectName(QStringLiteral("tabMain"));
    tabs->setFont(font(0));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    for (const char *caption : {"Start", "Parameters", "Chart", "Tank Volumes"})
        tabs->addTab(QString::fromLatin1(caption));
    tabs->setCurrentIndex(0);
    // Tab index and stack index are both zero-based and start at 0, so the tab shown is always the
    // page shown.
    QObject::connect(tabs, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);

    window->m_tabMain = tabs;
    window->m_pages = pages;
    window->registerControl(tabs);
    // Runs after the tab bar exists, since the panel geometry depends on the height of its strip.
    setTabPanelHeight(window, kTabPanel.height());
    // Keeps the strip above the full-size pages that overlap it.
    tabs->raise();
}

int WindowBuilder::tabStripHeight(const wMain *window)
{
    // 0 until buildFrame has set m_tabMain.
    return window->m_tabMain ? window->m_tabMain->sizeHint().height() : 0;
}

void WindowBuilder::setTabPanelHeight(wMain *window, int height)
{
    QTabBar *tabs = window->m_tabMain;
    const int strip = tabStripHeight(window);
    // The strip is as tall as its size hint, at the top left of the panel rectangle.
    tabs->setGeometry(kTabPanel.left(), kTabPanel.top(), kTabPanel.width(), strip);
    if (auto *panel = window->centralWidget()->findChild<QFrame *>(QStringLiteral("tabMainPanel"),
                                                                   Qt::FindDirectChildrenOnly))
        panel->setGeometry(kTabPanel.left(), kTabPanel.top() + strip - 1, kTabPanel.width(),
                           height - strip + 1);
    // The height asked for is kept on the tab bar as qvPanelHeight.
    tabs->setProperty("qvPanelHeight", height);
}

QWidget *WindowBuilder::make(wMain *window, int page, const Row &row)
{
    // A named parent, such as a group box, must be built in an earlier order. The page widget is
    // used when the row names none or the lookup gives null.
    QWidget *parent = row.parent ? window->control(QString::fromLatin1(row.parent)) : nullptr;
    if (!parent)
        parent = window->m_pages->widget(page - 1);
    QWidget *w = makeWidget(row, parent);
    w->setObjectName(QString::fromLatin1(row.name));
    w->setFont(font(row.flags));
    // qvTab holds the row's tab place; a negative place keeps the control out of the focus chain.
    w->setProperty(kTabProperty, row.tab);
    WindowGeometry::setRect(w, row.left, row.top, row.width, row.height);
    w->setEnabled(!(row.flags & Disabled));
    w->setVisible(!(row.flags & Hidden));
    // Connects the events the row names, and passes whether the control takes the Tab key.
    window->m_events->wire(w, QString::fromLatin1(row.events), row.flags & TakesTab);
    return w;
}

void WindowBuilder::buildRun(wMain *window, int page, int from, int to)
{
    // Page 0 ignores from and to and makes only the timer. The timer starts off, and each timeout
    // raises its "Action" event.
    if (page == 0) {
        auto *timer = new WindowTimer(window);
        timer->setObjectName(QStringLiteral("Timer1"));
        timer->_SetWindow(window);
        timer->setMode(WindowTimer::ModeOff);
        QObject::connect(timer, &QTimer::timeout, window,
                         [window, timer] { window->m_events->raise(timer, "Action"); });
        window->m_timer1 = timer;
        return;
    }
    for (const Row &row : ControlTable::page(page)) {
        // Both ends of the range are inclusive.
        if (row.order < from || row.order > to)
            continue;
        // A negative index marks a single control, which is registered by its name.
        if (row.index < 0) {
            window->registerControl(make(window, page, row));
            continue;
        }
        const QString name = QString::fromLatin1(row.name);
        ControlArray *array = window->m_arrays.value(name);
        // The first element met creates the array. It keeps a copy of that row, so elements added
        // later take its geometry, flags and events.
        if (!array) {
            // The first element made is the template of elements added at run time.
            array = new ControlArray(name, window);
            array->setTemplateIndex(row.index);
            const Row templ = row;
            array->setFactory([window, page, templ] { return make(window, page, templ); });
            window->m_arrays.insert(name, array);
        }
        // Every element met here, the first among them, is inserted at its own index.
        array->insert(row.index, make(window, page, row));
    }
}

int WindowBuilder::pageOf(const QWidget *control)
{
    // Walks up the parents to the first widget that carries qvPage; controls outside the pages,
    // such as the tab bar, give 0.
    for (const QWidget *w = control; w; w = w->parentWidget())
        if (w->property(kPageProperty).isValid())
            return w->property(kPageProperty).toInt();
    return 0;
}

namespace
{

void collectFocus(QWidget *container, QList<QWidget *> &chain)
{
    QList<QWidget *> kids;
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // The validity test is needed because a missing property converts to 0, which would pass
        // the >= 0 test.
        if (w && w->property(kTabProperty).toInt() >= 0 && w->property(kTabProperty).isValid())
            kids.append(w);
    }
    // stable_sort keeps creation order among controls that share a tab place.
    std::stable_sort(kids.begin(), kids.end(), [](QWidget *a, QWidget *b) {
        return a->property(kTabProperty).toInt() < b->property(kTabProperty).toInt();
    });
    for (QWidget *w : kids) {
        // A group box takes no place in the chain itself; its own children stand in its place,
        // ordered the same way.
        if (qobject_cast<QGroupBox *>(w))
            collectFocus(w, chain);
        else
            chain.append(w);
    }
}

} // namespace

void WindowBuilder::applyFocusOrder(wMain *window)
{
    // The tab bar heads the chain, and the pages follow in stack order; each control is linked to
    // the one after it.
    QList<QWidget *> chain{window->m_tabMain};
    for (int page = 0; page < window->m_pages->count(); ++page)
        collectFocus(window->m_pages->widget(page), chain);
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
