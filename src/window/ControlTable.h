#pragma once

#include <QList>

// One control of a window as designed: every window is built from tables of these rows (one
// table per page). Positions are in window-content coordinates, whatever the parent.
namespace ControlTable
{

enum class Kind {
    Label,     // QLabel
    Edit,      // QLineEdit (input or, with ReadOnly, result field)
    TextArea,  // QTextEdit, multi-line
    Popup,     // QComboBox, not editable
    Combo,     // QComboBox, editable
    Group,     // QGroupBox
    Separator, // QFrame, horizontal line
    Canvas,    // Canvas
    CheckBox,  // QCheckBox
    Radio,     // QRadioButton
    Button,    // QPushButton
    List,      // QTreeWidget
    Progress,  // QProgressBar; text: its maximum (the value starts at 0)
};

enum Flag : unsigned {
    Small = 1u << 0, // the small system font (else the system font)
    Bold = 1u << 1,
    AlignLeft = 1u << 2,
    AlignRight = 1u << 3,
    AlignCenter = 1u << 4,
    Wrap = 1u << 5, // label text wraps onto further lines
    Hidden = 1u << 6,
    Disabled = 1u << 7,
    Checked = 1u << 8, // ticked / selected; for a popup: its first row chosen
    ReadOnly = 1u << 9,
    TakesTab = 1u << 10, // the Tab key stays in the field instead of moving the focus
    Default = 1u << 11,  // default push button of its page
    Unit = 1u << 12,     // caption rewritten by the unit setup
    Size12 = 1u << 13,   // 12 point font
    Size16 = 1u << 14,   // 16 point font
    MultiSelect = 1u << 15,
    Hierarchical = 1u << 16,
    StyledText = 1u << 17,
    Size10 = 1u << 18, // 10 point font
    // An edit field of free text kept in a file: it takes no more characters than the files'
    // readers keep (XmlText::kMostTextLength), so what is typed reads back the same.
    FileText = 1u << 19,
};

struct Row {
    int order; // place in the order of creation within the page
    const char *name;
    int index; // element index of a control array, -1 for a single control
    Kind kind;
    const char *parent; // nullptr: directly on the page
    int left, top, width, height;
    const char *text; // caption, initial text, or rows of a list separated by '|'
    int tab;          // place in the focus order among its siblings, -1 when none
    unsigned flags;
    const char *events; // bound events in binding order, separated by blanks ("KeyDown TextChange")
};

// Where each run of a page's creation order falls in the window-wide sequence.
struct Run {
    int page; // 1 for the first page; 0 for the timer
    int from, to;
};

} // namespace ControlTable
