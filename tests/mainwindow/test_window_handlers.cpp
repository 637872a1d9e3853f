// Every event the main window's control tables wire finds a handler with the right signature.
#include "WindowFixture.h"

#include "mainwindow/MainWindowTables.h"
#include "window/Dispatch.h"

#include <QMetaMethod>
#include <QPainter>

#include <set>
#include <string>

namespace
{

// Handlers of the Start tab that arrive with the project files; until then their events go
// nowhere. The project-files work empties this list.
const std::set<std::string> kUnbuiltHandlers = {
    "efProjectName1_LostFocus",
    "efProjectName1_TextChange",
    "efProjectName2_LostFocus",
    "efProjectName2_TextChange",
    "pbNew_Action",
    "pbOpen_Action",
    "pbBrowse_Action",
    "lbRecents_Open",
    "lbRecents_Change",
    "lbRecents_DoubleClick",
    "lbRecents_KeyDown",
    "rbPressurized_Action",
};

// The parameter types a handler of `event` takes, after the index of an array element.
QList<QByteArray> parameterTypes(const QByteArray &event, bool array)
{
    QList<QByteArray> types;
    if (array)
        types << "int";
    if (event == "KeyDown")
        types << "QString";
    else if (event == "Paint")
        types << "QPainter*";
    else if (event == "CellAction")
        types << "int"
              << "int";
    else if (event == "ExpandRow")
        types << "int";
    return types;
}

class WindowHandlers : public FreshMainWindow
{
};

TEST_F(WindowHandlers, EveryWiredEventFindsItsHandler)
{
    const WindowFrame &frame = MainWindowTables::frame();
    std::set<std::string> missing;
    int wired = 0;
    for (int page = 1; page <= frame.pages.size(); ++page) {
        for (const ControlTable::Row &row : frame.page(page)) {
            const QStringList events =
                QString::fromLatin1(row.events).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &event : events) {
                ++wired;
                const QByteArray name = QByteArray(row.name) + '_' + event.toLatin1();
                const int index =
                    Dispatch::methodIndex(window.get(), name.constData(),
                                          parameterTypes(event.toLatin1(), row.index >= 0));
                if (index < 0) {
                    missing.insert(name.toStdString());
                    continue;
                }
                const QMetaMethod method = window->metaObject()->method(index);
                const QMetaType answer = event == QLatin1String("KeyDown")
                                             ? QMetaType::fromType<bool>()
                                             : QMetaType::fromType<void>();
                EXPECT_EQ(method.returnMetaType(), answer) << name.toStdString();
            }
        }
    }
    EXPECT_GT(wired, 100);
    EXPECT_EQ(missing, kUnbuiltHandlers);
}

} // namespace
