#include "TankWindowFixture.h"

#include <QMetaObject>
#include <QWidget>

namespace {

void invoke(wMain *w, const QString &method)
{
    QMetaObject::invokeMethod(w, method.toLatin1().constData(), Qt::DirectConnection);
}

template <class T>
T *ensure(wMain &w, QWidget *holder, const char *name)
{
    if (T *existing = w.findChild<T *>(QLatin1String(name)))
        return existing;
    T *created = new T(holder);
    created->setObjectName(QLatin1String(name));
    return created;
}

} // namespace

void ensureTankControls(wMain &w)
{
    QWidget *holder = w.findChild<QWidget *>(QStringLiteral("tankTestControls"));
    if (!holder) {
        holder = new QWidget(&w);
        holder->setObjectName(QStringLiteral("tankTestControls"));
    }
    for (const char *name : {"efHWA", "efPumpOn", "efPumpOff", "efSurge", "efReserve",
                             "efGalsPerDay", "efTankDepth", "efDesignFlowRate"}) {
        if (w.findChild<QLineEdit *>(QLatin1String(name)))
            continue;
        QLineEdit *e = ensure<QLineEdit>(w, holder, name);
        const QString handler = QLatin1String(name) + QStringLiteral("_TextChange");
        QObject::connect(e, &QLineEdit::textChanged, &w, [&w, handler] { invoke(&w, handler); });
    }
    for (const char *name : {"cbWOOverride", "cbAnalogTimer", "cbColdWeather"}) {
        if (w.findChild<QCheckBox *>(QLatin1String(name)))
            continue;
        QCheckBox *b = ensure<QCheckBox>(w, holder, name);
        const QString handler = QLatin1String(name) + QStringLiteral("_Action");
        QObject::connect(b, &QCheckBox::toggled, &w, [&w, handler] { invoke(&w, handler); });
    }
    for (const char *name : {"rbDosing", "rbColdWeather"}) {
        if (w.findChild<QRadioButton *>(QLatin1String(name)))
            continue;
        QWidget *group = new QWidget(holder);
        for (int i = 0; i < 2; ++i) {
            auto *b = new QRadioButton(group);
            b->setObjectName(QLatin1String(name));
            b->setProperty("index", i);
            const QByteArray handler = QByteArray(name) + "_Action";
            QObject::connect(b, &QRadioButton::toggled, &w, [&w, handler, i](bool on) {
                if (on)
                    QMetaObject::invokeMethod(&w, handler.constData(), Qt::DirectConnection,
                                              Q_ARG(int, i));
            });
        }
    }
    if (!w.findChild<QComboBox *>(QStringLiteral("pmTanks"))) {
        QComboBox *c = ensure<QComboBox>(w, holder, "pmTanks");
        QObject::connect(c, &QComboBox::currentIndexChanged, &w, [&w] { invoke(&w, "pmTanks_Change"); });
    }
    if (!w.findChild<QComboBox *>(QStringLiteral("pmTimerDose"))) {
        QComboBox *c = ensure<QComboBox>(w, holder, "pmTimerDose");
        for (int d = 4; d <= 18; ++d)
            c->addItem(QString::number(d));
        QObject::connect(c, &QComboBox::currentIndexChanged, &w,
                         [&w] { invoke(&w, "pmTimerDose_Change"); });
    }
    for (const char *name : {"cvTank", "cvTank2", "gbFloatSettings", "gbTimer"})
        ensure<QWidget>(w, holder, name);
    for (const char *name :
         {"stHWA", "stPumpOn", "stPumpOff", "stSurge", "stPumpOfflbl", "stCVHWA", "stCVOn",
          "stCVOff", "stTVProjectName1", "stTVProjectName2", "stTVPressure", "stTVDosing",
          "stTVColdWeather", "stTVPakName", "stTVTextHWA", "stTVTextOn", "stTVTextOff",
          "stTVSurgelbl", "stTVTDH", "stTVGPM", "stTVGalsPerDay", "stTVHWA", "stTVOn", "stTVOff",
          "stTVLblOff", "stTVTankVol", "stTVFreeboard", "stTVReserve", "stTVSurge", "stTVDBVol",
          "stTVDBVollbl", "stTVDBGalLbl", "stTVFreeboardLbl", "stTVReserveLbl", "stTimerDose",
          "stTimerLabelOn", "stTimerLabelOff", "stTimerLabelOn2", "stTimerLabelOff2", "stTimerOn",
          "stTimerOff"})
        ensure<QLabel>(w, holder, name);
}

void TankWindowTest::SetUp()
{
    ensureTankControls(w());
    ErrorReportingProperties::reset();
    w().LoadFlag = false;
    w().TankLoadFlag = false;
    w().PressurizedFlag = true;
    w().CurveList.clear();
    w().Tanks.clear();
    Globals::MetricFlag = 0;
    // Put the option controls back to their layout state without running handlers.
    w().LoadFlag = true;
    arrayButton("rbDosing", 0)->setChecked(true);
    button("cbWOOverride")->setChecked(false);
    button("cbAnalogTimer")->setChecked(false);
    button("cbColdWeather")->setChecked(false);
    arrayButton("rbColdWeather", 0)->setChecked(true);
    combo("pmTimerDose")->setCurrentIndex(0);
    for (const char *name : {"efHWA", "efPumpOn", "efPumpOff", "efSurge", "efReserve"})
        edit(name)->clear();
    w().LoadFlag = false;
    p = SystemType();
    Globals::WeNeedToSaveFlag = false;
}

void TankWindowTest::TearDown()
{
    p = SystemType();
    Globals::WeNeedToSaveFlag = false;
    Globals::MetricFlag = 0;
    w().CurveList.clear();
}

QAbstractButton *TankWindowTest::arrayButton(const char *name, int index)
{
    const QList<QAbstractButton *> buttons =
        w().findChildren<QAbstractButton *>(QLatin1String(name));
    for (QAbstractButton *b : buttons) {
        if (b->property("index").isValid() && b->property("index").toInt() == index)
            return b;
    }
    return buttons.value(index);
}

void TankWindowTest::loadTestTank()
{
    p.QVTank = "Test 1000";
    p.QVTankGalPerInch = 10;
    p.QVTankInvertHeight = 60;
    p.QVTankHeight = 72;
}
