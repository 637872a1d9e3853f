// Marks of implausible float heights and volumes, on the Start tab and the Tank Volumes page,
// and the tank-package help tags.

#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "tank/PackageChecks.h"
#include "tank/PackageHelp.h"
#include "tank/TankSizing.h"
#include "tank/gui/wMainTankControls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>

using namespace TankUi;

namespace
{

const QColor kWarningYellow(0xFF, 0xE8, 0x00);

void setBackground(QLineEdit *edit, const QColor &colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}

// A field marked as holding a fault, with the fault in its help tag.
void mark(QLineEdit *edit, const QString &tip)
{
    setBackground(edit, kWarningYellow);
    edit->setToolTip(tip);
}

const Tank::FieldMark *markOf(const QVector<Tank::FieldMark> &marks, const QString &field)
{
    const auto found = std::find_if(marks.begin(), marks.end(),
                                    [&](const Tank::FieldMark &m) { return m.field == field; });
    return found == marks.end() ? nullptr : &*found;
}

} // namespace

void wMain::QV_CheckParams()
{
    try {
        QV_SetupHelp();
        for (const FloatField &f : kFloatFields) {
            setBackground(control<QLineEdit>(f.name), Qt::white);
            m_numberMarks.remove(QLatin1String(f.name));
            m_fieldMarks.remove(QLatin1String(f.name));
        }
        for (const Tank::FieldMark &m : Tank::floatMarks(Globals::SysVal)) {
            mark(control<QLineEdit>(m.field), m.tip);
            m_fieldMarks.insert(m.field, m.tip);
        }
        QV_CheckNumbers();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("QVCheckParams"));
    }
}

void wMain::QV_TakeProjectFloatMarks()
{
    // The fields' colours stay as they are: only what the page repeats changes.
    for (const FloatField &f : kFloatFields)
        if (!m_numberMarks.contains(QLatin1String(f.name)))
            m_fieldMarks.remove(QLatin1String(f.name));
    for (const Tank::FieldMark &m : Tank::floatMarks(Globals::SysVal))
        if (!m_fieldMarks.contains(m.field))
            m_fieldMarks.insert(m.field, m.tip);
    QV_MarkTankVolumes();
}

void wMain::QV_CheckNumbers()
{
    const SystemType &p = Globals::SysVal;
    // A volume field keeps what the user typed into it, marked, also where the heights give
    // no volume either.
    QStringList typed;
    for (const FloatField &f : kFloatFields)
        if (showsTypedError(fieldText(*this, f.name), p.*f.value))
            typed << QLatin1String(f.name);
    const QVector<Tank::FieldMark> marks = Tank::numberMarks(p, typed);
    const QVector<Tank::HelpTag> tags = Tank::packageHelpTags(p.QVDosing != 0);
    for (const QString &field : Tank::inputFields()) {
        QLineEdit *edit = control<QLineEdit>(field);
        if (const Tank::FieldMark *m = markOf(marks, field)) {
            mark(edit, m->tip);
            m_numberMarks.insert(field);
            m_fieldMarks.insert(field, m->tip);
        } else if (m_numberMarks.remove(field)) {
            m_fieldMarks.remove(field);
            // The field's value is a number again: its own help tag, or none (the daily flow
            // and the burial depth have none).
            setBackground(edit, Qt::white);
            const auto tag = std::find_if(tags.begin(), tags.end(), [&](const Tank::HelpTag &t) {
                return t.control == field && t.index < 0;
            });
            edit->setToolTip(tag == tags.end() ? QString() : tag->text);
        }
    }
    QV_MarkTankVolumes();
}

void wMain::QV_CheckTank()
{
    const SystemType &p = Globals::SysVal;
    const QString tip = Tank::tankTip(p);
    const QVector<Tank::HelpTag> tags = Tank::packageHelpTags(p.QVDosing != 0);
    auto *tanks = control<QComboBox>("pmTanks");
    QPalette palette = tanks->palette();
    const QColor shown =
        tip.isEmpty() ? QApplication::palette(tanks).color(QPalette::Button) : kWarningYellow;
    if (palette.color(QPalette::Button) != shown) {
        palette.setColor(QPalette::Button, shown);
        tanks->setPalette(palette);
    }
    if (!tip.isEmpty()) {
        tanks->setToolTip(tip);
    } else {
        for (const Tank::HelpTag &tag : tags)
            if (tag.control == QLatin1String("pmTanks"))
                tanks->setToolTip(tag.text);
    }

    // The Tank Volumes page says it too, on the figures the tank leaves blank or cannot give.
    QV_MarkTankVolumes();
}

void wMain::QV_MarkTankVolumes()
{
    const SystemType &p = Globals::SysVal;
    QVector<Tank::FieldMark> fieldMarks;
    for (auto m = m_fieldMarks.cbegin(); m != m_fieldMarks.cend(); ++m)
        fieldMarks.append({m.key(), m.value()});
    const QVector<Tank::FieldMark> marks = Tank::tankVolumesPageMarks(p, fieldMarks);
    const QVector<Tank::HelpTag> tags = Tank::packageHelpTags(p.QVDosing != 0);
    // The others show their own help tags, or none.
    for (const QString &name : Tank::tankVolumesPageLabels()) {
        QLabel *figure = control<QLabel>(name);
        const Tank::FieldMark *m = markOf(marks, name);
        if (figure->autoFillBackground() != (m != nullptr))
            figure->setAutoFillBackground(m != nullptr);
        if (m) {
            QPalette marked = figure->palette();
            if (marked.color(QPalette::Window) != kWarningYellow) {
                marked.setColor(QPalette::Window, kWarningYellow);
                figure->setPalette(marked);
            }
            figure->setToolTip(m->tip);
            continue;
        }
        const auto tag = std::find_if(tags.begin(), tags.end(), [&](const Tank::HelpTag &t) {
            return t.control == name && t.index < 0;
        });
        figure->setToolTip(tag == tags.end() ? QString() : tag->text);
    }
}

void wMain::QV_SetupHelp()
{
    try {
        const QVector<Tank::HelpTag> tags = Tank::packageHelpTags(Globals::SysVal.QVDosing != 0);
        for (const Tank::HelpTag &tag : tags) {
            QWidget *tagged =
                tag.index < 0 ? control(tag.control) : control(tag.control, tag.index);
            tagged->setToolTip(tag.text);
        }
        // A tank that cannot hold a package, and a value that is no number, keep saying so.
        QV_CheckTank();
        QV_CheckNumbers();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("QV_SetupHelp"));
    }
}
