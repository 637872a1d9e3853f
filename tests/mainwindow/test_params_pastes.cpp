// Pasting with Ctrl+V into the number fields of the Parameters page: a field takes only what its
// keys would let through, or a plain number written with blanks or thousands separators; any
// other paste is refused whole with a word to the user, and the field keeps its text.
#include "ParamsFixture.h"

namespace
{

class Pastes : public ParamsWindow
{
protected:
    QString shown(const char *name) const
    {
        QWidget *w = widget(name);
        if (auto *box = qobject_cast<QComboBox *>(w))
            return box->currentText();
        return static_cast<QLineEdit *>(w)->text();
    }
    // The text field a paste goes into: a combo box's own line.
    QWidget *target(const char *name) const
    {
        QWidget *w = widget(name);
        if (auto *box = qobject_cast<QComboBox *>(w))
            return box->lineEdit();
        return w;
    }
};

TEST_F(Pastes, APasteTheKeysWouldNotLetThroughIsRefusedWhole)
{
    const struct {
        const char *field;
        const char *pasted;
    } cases[] = {
        {"efLateralsPerCell", "12\n34\n56"},
        {"efTransLenPreV", "hello world 42"},
        {"efTransLenPreV", "12abc"},
        {"efManifoldLength", "1,2"},
        {"efLateralLength", "-5"},
        {"cboOrificeSpacing", "2 ft"},
        {"cboResidualHead", "1e3"},
        {"cboOrificeSize", "1/8\""},
        {"efAddon", "7\t8"},
        {"efLateralsPerCell", "7.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const QString before = shown(c.field);
        const SystemType stored = Globals::SysVal;
        const qsizetype notices = presenter->notices.size();
        paste(target(c.field), QString::fromLatin1(c.pasted));
        EXPECT_EQ(shown(c.field), before);
        EXPECT_EQ(Globals::SysVal.TransLengthPreV, stored.TransLengthPreV);
        EXPECT_EQ(Globals::SysVal.LateralsPerCell, stored.LateralsPerCell);
        EXPECT_EQ(Globals::SysVal.ManifoldLength, stored.ManifoldLength);
        EXPECT_EQ(Globals::SysVal.LateralLength, stored.LateralLength);
        EXPECT_EQ(Globals::SysVal.OrificeSpacing, stored.OrificeSpacing);
        EXPECT_EQ(Globals::SysVal.ResidualHead, stored.ResidualHead);
        EXPECT_EQ(Globals::SysVal.OrificeSize, stored.OrificeSize);
        EXPECT_EQ(Globals::SysVal.Addon, stored.Addon);
        // A short word beside the field.
        ASSERT_EQ(presenter->notices.size(), notices + 1);
        EXPECT_TRUE(presenter->notices.last().startsWith(QLatin1String("Not pasted:")));
        EXPECT_EQ(presenter->noticeControls.last(), widget(c.field));
    }
    EXPECT_EQ(presenter->notices.first(), "Not pasted: this field takes only a whole number.");
    EXPECT_TRUE(window->CalculatingOK);
}

TEST_F(Pastes, APlainNumberIsTakenAsThatNumber)
{
    const struct {
        const char *field;
        const char *pasted;
        const char *taken;
    } cases[] = {
        {"efTransLenPreV", "1,200", "1200"},       {"efTransLenPreV", " 42\n", "42"},
        {"efManifoldLift", "-1,500.5", "-1500.5"}, {"efLateralsPerCell", "12", "12"},
        {"cboOrificeSize", "3/16", "3/16"},        {"cboOrificeSpacing", " 2.5 ", "2.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        paste(target(c.field), QString::fromLatin1(c.pasted));
        EXPECT_EQ(shown(c.field), QString::fromLatin1(c.taken));
    }
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, 42);
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLift, -1500.5f);
    EXPECT_EQ(Globals::SysVal.LateralsPerCell, 12);
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSize, 0.1875f);
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSpacing, 2.5f);
    EXPECT_TRUE(presenter->notices.isEmpty());

    // Pasted into the text, beside what is there, as typing it would be.
    QLineEdit *field = edit("efManifoldLength");
    typeInto(field, QStringLiteral("2"));
    QApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("25"));
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLength, 25);
}

} // namespace
