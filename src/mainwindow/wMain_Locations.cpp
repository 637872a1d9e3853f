// The Parameters page arrangement for pressurized and non-pressurized systems.
#include "mainwindow/wMain.h"
#include "window/WindowGeometry.h"

#include "model/ErrorReportingProperties.h"

namespace
{

namespace G = WindowGeometry;

// Passed to setContentHeight at the start of Setup_Locations, before either arrangement runs.
const int kContentHeight = 719;
// placeMessages adds tabPanelHeight() to this value to find the tab panel's bottom; with
// kTabPanelHeight that bottom is 15 + 685 = 700.
const int kTabPanelTop = 15;
// Set in Setup_Locations before the arrangement, because placeMessages reads it back through
// tabPanelHeight() to size the message group.
const int kTabPanelHeight = 685;

// What a layout does with a row: place it at an offset from its group's top, and show it, hide
// it, or leave its visibility as it is.
enum Vis { Keep = 0, Show = 1, Hide = -1 };
// placeRows only compares against this value. A Hide row never reaches the comparison, so only
// Keep and Show rows can carry it.
const int kNotSet = -1000; // the row keeps its offset in the group

// One control of a group, which is either a field with its caption or, when label is null, a
// separator. The top is ignored when vis is Hide, which is why the tables give those rows 0.
struct RowPlace {
    const char *field;
    const char *label; // the caption label left of the field; nullptr for a separator
    int top;           // offset from the group's top
    Vis vis;
};

// The two lists name the same controls in the same order. pressurized() reads only the first list
// and nonPressurized() reads only the second.
struct Rows {
    QList<RowPlace> pressurized;
    QList<RowPlace> nonPressurized;
};

// Input Parameters, top to bottom.
const Rows kInputRows = {
    {
        {"pmDischSize", "stDischSize", 26, Keep},
        {"efTransLenPreV", "stTransLenPreV", 52, Keep},
        {"pmTransPCPreV", "stTransPCPreV", 79, Keep},
        {"pmTransSizePreV", "stTransSizePreV", 106, Keep},
        {"sepParameters1", nullptr, 132, Keep},
        {"pmValveModel", "stValveModel", 142, Keep},
        {"sepParameters2", nullptr, 167, Keep},
        {"efTransLenPostV", "stTransLenPostV", 178, Keep},
        {"pmTransPCPostV", "stTransPCPostV", 205, Keep},
        {"pmTransSizePostV", "stTransSizePostV", 232, Keep},
        {"sepParameters3", nullptr, 259, Keep},
        {"efManifoldLift", "stManifoldLift", 271, Keep},
        {"efDesignFlowRate", "stDesignFlowRate", 0, Hide},
        {"efManifoldLength", "stManifoldLength", 299, Show},
        {"pmManifoldPC", "stManifoldPC", 326, Show},
        {"pmManifoldSize", "stManifoldSize", 353, Show},
        {"sepParameters4", nullptr, 379, Show},
        {"efLateralsPerCell", "stLateralsPerCell", 393, Show},
        {"efLateralLength", "stLateralLength", 420, Show},
        {"pmLateralPC", "stLateralPC", 447, Show},
        {"pmLateralSize", "stLateralSize", 474, Show},
        {"cboOrificeSize", "stOrificeSize", 500, Show},
        {"cboOrificeSpacing", "stOrificeSpacing", 527, Show},
        {"cboResidualHead", "stResidualHead", 554, Show},
        {"sepParameters5", nullptr, 580, Keep},
        {"pmFlowmeter", "stFlowmeter", 590, Keep},
    },
    {
        {"pmDischSize", "stDischSize", 26, Keep},
        {"efTransLenPreV", "stTransLenPreV", 52, Keep},
        {"pmTransPCPreV", "stTransPCPreV", 79, Keep},
        {"pmTransSizePreV", "stTransSizePreV", 106, Keep},
        {"sepParameters1", nullptr, 132, Keep},
        {"pmValveModel", "stValveModel", 142, Keep},
        {"sepParameters2", nullptr, 167, Keep},
        {"efTransLenPostV", "stTransLenPostV", 178, Keep},
        {"pmTransPCPostV", "stTransPCPostV", 205, Keep},
        {"pmTransSizePostV", "stTransSizePostV", 232, Keep},
        {"sepParameters3", nullptr, 259, Keep},
        {"efManifoldLift", "stManifoldLift", 271, Keep},
        {"efDesignFlowRate", "stDesignFlowRate", 298, Show},
        {"efManifoldLength", "stManifoldLength", 0, Hide},
        {"pmManifoldPC", "stManifoldPC", 0, Hide},
        {"pmManifoldSize", "stManifoldSize", 0, Hide},
        {"sepParameters4", nullptr, 0, Hide},
        {"efLateralsPerCell", "stLateralsPerCell", 0, Hide},
        {"efLateralLength", "stLateralLength", 0, Hide},
        {"pmLateralPC", "stLateralPC", 0, Hide},
        {"pmLateralSize", "stLateralSize", 0, Hide},
        {"cboOrificeSize", "stOrificeSize", 0, Hide},
        {"cboOrificeSpacing", "stOrificeSpacing", 0, Hide},
        {"cboResidualHead", "stResidualHead", 0, Hide},
        {"sepParameters5", nullptr, 325, Keep},
        {"pmFlowmeter", "stFlowmeter", 335, Keep},
    },
};
// This is an offset from gbParameters' top, and each value sits 27 below the last row of its input
// list: 590 + 27 = 617 and 335 + 27 = 362.
const int kAddonTop[2] = {617, 362}; // pressurized, non-pressurized

// The callers split this list with mid(0, 5) and mid(5). The first five rows get
// kCalculationColumns and the rest get kVelocityColumns, so the two velocity rows must stay last.
// In the non-pressurized list they move up to 26 and 53.
const Rows kCalculationRows = {
    {
        {"efOrificeFlowRate", "stOrificeFlowRate", 26, Show},
        {"efOrificesPerZone", "stOrificesperZone", 53, Show},
        {"efActualFlowRate", "stActualFlowRate", 80, Show},
        {"efLinesPerZone", "stLinesPerZone", 107, Show},
        {"efPercentDiff", "stPercentDiff", 134, Show},
        {"efVelocityPreV", "stVelocityPreV", 161, Keep},
        {"efVelocityPostV", "stVelocityPostV", 188, Keep},
    },
    {
        {"efOrificeFlowRate", "stOrificeFlowRate", 0, Hide},
        {"efOrificesPerZone", "stOrificesperZone", 0, Hide},
        {"efActualFlowRate", "stActualFlowRate", 0, Hide},
        {"efLinesPerZone", "stLinesPerZone", 0, Hide},
        {"efPercentDiff", "stPercentDiff", 0, Hide},
        {"efVelocityPreV", "stVelocityPreV", 26, Keep},
        {"efVelocityPostV", "stVelocityPostV", 53, Keep},
    },
};

// Without the manifold and lateral rows, the flowmeter and add-on rows move up to 134 and 161.
// nonPressurized then sizes the group from efAddonHL's top plus 28.
const Rows kFrictionRows = {
    {
        {"efDischHL", "stDischHL", 26, Keep},
        {"efTransHLPreV", "stTransHLPreV", 53, Keep},
        {"efValveHL", "stValveHL", 80, Keep},
        {"efTransHLPostV", "stTransHLPostV", 107, Keep},
        {"efManifoldHL", "stManifoldHL", 134, Show},
        {"efLateralHL", "stLateralHL", 161, Show},
        {"efFlowmeterHL", "stFlowmeterHL", 188, Keep},
        {"efAddonHL", "stAddonHL", 215, Keep},
    },
    {
        {"efDischHL", "stDischHL", 26, Keep},
        {"efTransHLPreV", "stTransHLPreV", 53, Keep},
        {"efValveHL", "stValveHL", 80, Keep},
        {"efTransHLPostV", "stTransHLPostV", 107, Keep},
        {"efManifoldHL", "stManifoldHL", 0, Hide},
        {"efLateralHL", "stLateralHL", 0, Hide},
        {"efFlowmeterHL", "stFlowmeterHL", 134, Keep},
        {"efAddonHL", "stAddonHL", 161, Keep},
    },
};

// Every row is hidden in the non-pressurized list, and nonPressurized hides the group itself as
// well.
const Rows kStaticRows = {
    {
        {"efManifoldLift2", "stManifoldLift2", 26, Show},
        {"efResidualHead2", "stResidualhead2", 53, Show},
    },
    {
        {"efManifoldLift2", "stManifoldLift2", 0, Hide},
        {"efResidualHead2", "stResidualhead2", 0, Hide},
    },
};

// The pressurized list is placed with kRightColumns. The non-pressurized list is placed with
// kWideVolumeColumns in a group that takes the frictional group's width.
const Rows kVolumeRows = {
    {
        {"efVolTransPreV", "stVolTransPreV", 26, Keep},
        {"efVolTransPostV", "stVolTransPostV", 53, Keep},
        {"efVolMan", "stVolMan", 80, Show},
        {"efVolLat", "stVolLat", 107, Show},
        {"sepVol1", nullptr, 133, Show},
        {"efTotalVolPreV", "stTotalVolPreV", 142, Show},
        {"efTotalVolPostV", "stTotalVolPostV", 169, Show},
    },
    {
        {"efVolTransPreV", "stVolTransPreV", 26, Keep},
        {"efVolTransPostV", "stVolTransPostV", 53, Keep},
        {"efVolMan", "stVolMan", 0, Hide},
        {"efVolLat", "stVolLat", 0, Hide},
        {"sepVol1", nullptr, 0, Hide},
        {"efTotalVolPreV", "stTotalVolPreV", 0, Hide},
        {"efTotalVolPostV", "stTotalVolPostV", 0, Hide},
    },
};

// The non-pressurized rows carry kNotSet, so placeRows leaves these two controls where they are
// and does not change their visibility.
const Rows kSizePumpRows = {
    {
        {"efTotalFlowRate", "stTotalFlowRate", 26, Keep},
        {"efTDH", "stTDH", 53, Keep},
    },
    {
        {"efTotalFlowRate", "stTotalFlowRate", kNotSet, Keep},
        {"efTDH", "stTDH", kNotSet, Keep},
    },
};

// Columns of a group's rows, as offsets from the group's left.
struct Columns {
    // This is where a field's left edge goes, and also the column that placeAddon does not use (it
    // has its own fixed columns).
    int field;
    // This is the caption's left edge; the caption is placed 2 below its field's top.
    int label;
    // Only rows with a null label use this column.
    int separator;
};

// Resolves every control by name through the window and moves it with WindowGeometry. It holds a
// reference to the window, so it must not outlive it; Setup_Locations keeps it local.
class Arranger
{
public:
    explicit Arranger(wMain &window) : m_window(window) {}

    // Every helper below resolves its name through this lookup on each call, and width, height,
    // bottom and right dereference the result.
    QWidget *get(const char *name) const { return m_window.control(name); }
    int left(const char *n) const { return G::left(get(n)); }
    int top(const char *n) const { return G::top(get(n)); }
    int width(const char *n) const { return get(n)->width(); }
    int height(const char *n) const { return get(n)->height(); }
    // Derived from the current geometry, so it reflects any setGroup or setHeight already made.
    int bottom(const char *n) const { return top(n) + height(n); }
    int right(const char *n) const { return left(n) + width(n); }

    // Sets the full rectangle in one call. The callers pass the group's current width when only
    // its position and height change.
    void setGroup(const char *n, int l, int t, int w, int h) const
    {
        G::setRect(get(n), l, t, w, h);
    }
    void setHeight(const char *n, int h) const { G::setHeight(get(n), h); }
    void setVisible(const char *n, bool on) const { get(n)->setVisible(on); }

    // Places the rows of a group; fields before their labels, each label 2 below its field.
    void placeRows(const char *group, const QList<RowPlace> &rows, Columns columns) const
    {
        // The group's left and top are read once, so the caller must have placed the group with
        // setGroup first. Otherwise the rows follow the group's old position.
        const int gl = left(group);
        const int gt = top(group);
        for (const RowPlace &row : rows) {
            // A hidden row is only hidden. Its field and caption keep their old geometry, and its
            // top is never read.
            if (row.vis == Hide) {
                setVisible(row.field, false);
                if (row.label)
                    setVisible(row.label, false);
                continue;
            }
            // For example, gbParameters at top 44 with pmDischSize at 26 puts the field at 70 and
            // its caption at 72. The widths and heights are kept.
            if (row.top != kNotSet) {
                const int t = gt + row.top;
                if (row.label) {
                    QWidget *f = get(row.field);
                    G::setRect(f, gl + columns.field, t, f->width(), f->height());
                    QWidget *l = get(row.label);
                    G::setRect(l, gl + columns.label, t + 2, l->width(), l->height());
                } else {
                    QWidget *s = get(row.field);
                    G::setRect(s, gl + columns.separator, t, s->width(), s->height());
                }
            }
            // Keep rows fall through without a visibility change, so they keep whatever state they
            // had before this arrangement.
            if (row.vis == Show) {
                setVisible(row.field, true);
                if (row.label)
                    setVisible(row.label, true);
            }
        }
    }

    // The add-on row: its caption field level with the value field, its unit label 2 below.
    void placeAddon(int offset) const
    {
        // The add-on row uses fixed columns (230 for the field, 44 for the caption, 171 for the
        // unit) instead of a Columns value. With the pressurized offset 617 and the group at top
        // 44, all three sit at 661, and the unit sits at 663.
        const int gl = left("gbParameters");
        const int t = top("gbParameters") + offset;
        QWidget *field = get("efAddon");
        G::setRect(field, gl + 230, t, field->width(), field->height());
        QWidget *caption = get("efAddonLbl");
        G::setRect(caption, gl + 44, t, caption->width(), caption->height());
        QWidget *unit = get("stAddOn");
        G::setRect(unit, gl + 171, t + 2, unit->width(), unit->height());
    }

    // The message group and its field, which keeps its offset and leaves 8 on either side, 5 below.
    void placeMessages(int l, int t, int w) const
    {
        // With the tab panel height set to 685, this is 700. The group then ends 10 above it.
        const int tabBottom = kTabPanelTop + m_window.tabPanelHeight();
        setGroup("gbMsgBox", l, t, w, tabBottom - t - 10);
        QWidget *box = get("efMsgBox");
        // This reads the group's size just set by setGroup, so it must follow that call.
        box->resize(width("gbMsgBox") - 16, height("gbMsgBox") - 12);
    }

private:
    wMain &m_window;
};

const Columns kInputColumns{230, 21, 14};
const Columns kCalculationColumns{242, 18, 0};
const Columns kVelocityColumns{242, 5, 0};
const Columns kFrictionColumns{242, 13, 0};
const Columns kRightColumns{214, 5, 19};
const Columns kWideVolumeColumns{257, 48, 19};

// Each group after the first three takes its top from the bottom of the one above it, so the order
// of the calls matters. Reordering them would stack groups against stale geometry.
void pressurized(const Arranger &L)
{
    L.setGroup("gbParameters", 32, 44, L.width("gbParameters"), 645);
    L.placeRows("gbParameters", kInputRows.pressurized, kInputColumns);
    L.placeAddon(kAddonTop[0]);

    L.setGroup("gbCalculation", 376, 44, L.width("gbCalculation"), 215);
    L.setVisible("gbCalculation", true);
    L.placeRows("gbCalculation", kCalculationRows.pressurized.mid(0, 5), kCalculationColumns);
    L.placeRows("gbCalculation", kCalculationRows.pressurized.mid(5), kVelocityColumns);

    // This gives a top of 44 + 215 + 8 = 267 and a bottom of 508.
    L.setGroup("gbFrictionalHeadLoss", L.left("gbCalculation"), L.bottom("gbCalculation") + 8,
               L.width("gbFrictionalHeadLoss"), 241);
    L.placeRows("gbFrictionalHeadLoss", kFrictionRows.pressurized, kFrictionColumns);

    L.setGroup("gbStaticHead", 714, 44, L.width("gbStaticHead"), 81);
    L.setVisible("gbStaticHead", true);
    L.placeRows("gbStaticHead", kStaticRows.pressurized, kRightColumns);

    // The group takes gbStaticHead's width instead of its own, so the right-hand column has one
    // width. Its top is 44 + 81 + 8 = 133.
    L.setGroup("gbPipeVolumes", L.left("gbStaticHead"), L.bottom("gbStaticHead") + 8,
               L.width("gbStaticHead"), 197);
    L.placeRows("gbPipeVolumes", kVolumeRows.pressurized, kRightColumns);

    // This gives a top of 133 + 197 + 8 = 338.
    L.setGroup("gbSizePump", L.left("gbPipeVolumes"), L.bottom("gbPipeVolumes") + 8,
               L.width("gbSizePump"), 81);
    L.placeRows("gbSizePump", kSizePumpRows.pressurized, kRightColumns);

    // The messages span from the frictional group's left edge to the pump group's right edge. The
    // top is 508 + 22 = 530, so the height is 700 - 530 - 10 = 160.
    const int msgLeft = L.left("gbFrictionalHeadLoss");
    L.placeMessages(msgLeft, L.bottom("gbFrictionalHeadLoss") + 22,
                    L.right("gbSizePump") - msgLeft);
}

void nonPressurized(const Arranger &L)
{
    // Height 390 is provisional and is recomputed from efAddon's position further down. placeRows
    // reads only the group's left and top, so the rows do not depend on it.
    L.setGroup("gbParameters", 32, 44, L.width("gbParameters"), 390);
    L.placeRows("gbParameters", kInputRows.nonPressurized, kInputColumns);
    L.placeAddon(kAddonTop[1]);

    // The current height is kept until the rows are placed. It is then recomputed from
    // efVelocityPostV.
    L.setGroup("gbCalculation", 376, 44, L.width("gbCalculation"), L.height("gbCalculation"));
    L.placeRows("gbCalculation", kCalculationRows.nonPressurized.mid(0, 5), kCalculationColumns);
    L.placeRows("gbCalculation", kCalculationRows.nonPressurized.mid(5), kVelocityColumns);
    // With the group at 44 and efVelocityPostV at offset 53, this gives 97 - 44 + 28 = 81.
    L.setHeight("gbCalculation", L.top("efVelocityPostV") - L.top("gbCalculation") + 28);
    L.setVisible("gbCalculation", true);

    L.setVisible("gbStaticHead", false);
    L.placeRows("gbStaticHead", kStaticRows.nonPressurized, kRightColumns);

    // This gives a top of 44 + 81 + 8 = 133. The height is replaced once efAddonHL sits at offset
    // 161, making it 161 + 28 = 189.
    L.setGroup("gbFrictionalHeadLoss", L.left("gbCalculation"), L.bottom("gbCalculation") + 8,
               L.width("gbFrictionalHeadLoss"), L.height("gbFrictionalHeadLoss"));
    L.placeRows("gbFrictionalHeadLoss", kFrictionRows.nonPressurized, kFrictionColumns);
    L.setHeight("gbFrictionalHeadLoss", L.top("efAddonHL") - L.top("gbFrictionalHeadLoss") + 28);

    // This gives a top of 133 + 189 + 8 = 330, with the frictional group's width.
    L.setGroup("gbPipeVolumes", L.left("gbFrictionalHeadLoss"),
               L.bottom("gbFrictionalHeadLoss") + 8, L.width("gbFrictionalHeadLoss"),
               L.height("gbPipeVolumes"));
    L.placeRows("gbPipeVolumes", kVolumeRows.nonPressurized, kWideVolumeColumns);

    // The input group and the middle column end level with each other.
    L.setHeight("gbParameters", L.top("efAddon") - L.top("gbParameters") + 28);
    // This must follow the line above, which fixes gbParameters' bottom. With efAddon at 44 + 362
    // = 406, the input group ends at 434, so this height is 434 - 330 = 104.
    L.setHeight("gbPipeVolumes", L.bottom("gbParameters") - L.top("gbPipeVolumes"));

    // The pump group moves beside the calculation group instead of into a third column, since the
    // static head group is hidden.
    L.setGroup("gbSizePump", L.right("gbCalculation") + 16, 44, L.width("gbSizePump"),
               L.height("gbSizePump"));
    L.placeRows("gbSizePump", kSizePumpRows.nonPressurized, kRightColumns);

    // The top is 434 + 22 = 456, so the message group's height is 700 - 456 - 10 = 234.
    L.placeMessages(32, L.bottom("gbParameters") + 22, L.right("gbPipeVolumes") - 32);
}

} // namespace

void wMain::Setup_Locations()
{
    // The error report receives 0 for the setup and the pressurized layout, and 1 for the
    // non-pressurized layout.
    int32_t step = 0;
    try {
        // Both heights are set before any group is placed, because placeMessages reads the tab
        // panel height back.
        setContentHeight(kContentHeight);
        setTabPanelHeight(kTabPanelHeight);
        const Arranger layout(*this);
        if (PressurizedFlag) {
            pressurized(layout);
        } else {
            step = 1;
            nonPressurized(layout);
        }
    } catch (...) {
        ErrorReportingProperties::reportCurrent(step, QStringLiteral("Setup_Locations"));
    }
}
