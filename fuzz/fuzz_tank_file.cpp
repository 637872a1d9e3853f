// The tank list: whatever a file holds, reading ends, and the list read, written and read again
// is the same list.
#include "FuzzSupport.h"

#include "model/XmlText.h"
#include "prefs/TankFile.h"

#include <stdexcept>

namespace
{

void check(const uint8_t *data, size_t size)
{
    Fuzz::presenter();
    const QString path = Fuzz::put(QStringLiteral("in-tanks.xml"), data, size);
    QVector<TankType> first;
    try {
        TankFile::read(path, first);
    } catch (const std::exception &) {
        return; // damaged files are refused; what matters is that refusing ends
    }
    Fuzz::put(QStringLiteral("out-tanks.xml"), TankFile::lines(first));
    QVector<TankType> again;
    TankFile::read(Fuzz::folder() + QStringLiteral("/out-tanks.xml"), again);
    Fuzz::same(QStringLiteral("tank count"), first.size(), again.size());
    for (int i = 0; i < first.size(); ++i) {
        const TankType &a = first[i];
        const TankType &b = again[i];
        Fuzz::same(QStringLiteral("name"), a.Name, b.Name);
        Fuzz::same(QStringLiteral("manufacturer"), a.Manufacturer, b.Manufacturer);
        Fuzz::same(QStringLiteral("type"), a.Type, b.Type);
        Fuzz::same(QStringLiteral("size"), a.Size, b.Size);
        Fuzz::same(QStringLiteral("height"), a.Height, b.Height);
        Fuzz::same(QStringLiteral("inner height"), a.InnerHeight, b.InnerHeight);
        Fuzz::same(QStringLiteral("invert height"), a.InvertHeight, b.InvertHeight);
        Fuzz::same(QStringLiteral("gallons per inch"), a.GalsPerInch, b.GalsPerInch);
    }
}

} // namespace

QV_FUZZ_TARGET("fuzz_tank_file", check)
