// Signatures of the update list and of downloads.
#include "UpdateFixture.h"

#include "update/UpdateSignature.h"

#include <QTemporaryDir>

namespace
{

// Each test gets three PEM files from the test data: a key pair that signs and verifies, and an
// unrelated private key whose signatures must not open under publicKey.
class UpdateSignatureTest : public ::testing::Test
{
protected:
    // Also used as a key of the wrong kind: passed where a public key is expected, it yields
    // BadKey.
    QByteArray privateKey = readBytes(testDataPath(QStringLiteral("update/test-private.pem")));
    QByteArray publicKey = readBytes(testDataPath(QStringLiteral("update/test-public.pem")));
    QByteArray otherKey = readBytes(testDataPath(QStringLiteral("update/other-private.pem")));
};

TEST_F(UpdateSignatureTest, HexadecimalDigestWithItsPrefix)
{
    // Hex2Str writes each byte as two upper-case digits and keeps leading zeros, so 0x0a, 0xff,
    // 0x00 gives "0AFF00". expectedText is the text a valid signature must recover for the
    // content: a prefix followed by the hex digest.
    EXPECT_EQ(UpdateSignature::Hex2Str(QByteArray("\x0a\xff\x00", 3)), "0AFF00");
    EXPECT_EQ(UpdateSignature::expectedText(QByteArray()),
              "01D41D8CD98F00B204E9800998ECF8427E"); // the empty content's digest
}

TEST_F(UpdateSignatureTest, RecoversThePrefixAndDigestWhole)
{
    const QByteArray content = "<programlist><program name=\"x\"/></programlist>";
    const QString sig = UpdateSigner::sign(content, privateKey);
    QString recovered;
    // Verify writes the text it recovers into `recovered`. ASSERT stops the test here, so the
    // comparison below never runs on an empty string.
    ASSERT_EQ(UpdateSignature::Verify(sig, recovered, publicKey), UpdateSignature::Ok);
    EXPECT_EQ(recovered, UpdateSignature::expectedText(content));
    // Lower-case signature hex is accepted as well.
    EXPECT_TRUE(UpdateSignature::isValid(content, sig.toLower(), publicKey));

    // Another content, another signer: the signature opens, but not to this digest.
    EXPECT_FALSE(UpdateSignature::isValid(content + "\n", sig, publicKey));
    // Starts at -1 so the check shows that isValid actually wrote a status.
    int32_t status = -1;
    EXPECT_FALSE(UpdateSignature::isValid(content, UpdateSigner::sign(content, otherKey), publicKey,
                                          &status));
    // Under publicKey, a signature made with a different key recovers nothing, so the status is
    // NotRecovered rather than a digest mismatch.
    EXPECT_EQ(status, UpdateSignature::NotRecovered);
}

TEST_F(UpdateSignatureTest, StatusesOfSignaturesAndKeysThatCannotBeWorked)
{
    const QByteArray content = "abc";
    const QString sig = UpdateSigner::sign(content, privateKey);
    QString flipped = sig;
    // Changes one hex digit to whichever of A or B differs from it. The signature keeps its length
    // and stays hex, but it no longer recovers the digest.
    flipped[10] = flipped[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    struct Case {
        QString signature;
        QByteArray key;
        int32_t status;
    };
    // A signature that is empty, not hex, or two digits short is BadSource, while two extra digits
    // give TooLarge. Text that is not a key, or a private key, gives BadKey.
    const QList<Case> cases = {
        {QString(), publicKey, UpdateSignature::BadSource},
        {QStringLiteral("XYZ1"), publicKey, UpdateSignature::BadSource},
        {sig.left(sig.size() - 2), publicKey, UpdateSignature::BadSource},
        {sig + QStringLiteral("00"), publicKey, UpdateSignature::TooLarge},
        {sig, QByteArray("not a key"), UpdateSignature::BadKey},
        {sig, privateKey, UpdateSignature::BadKey}, // a private key is no public key
        {flipped, publicKey, UpdateSignature::NotRecovered},
    };
    for (const Case &c : cases) {
        int32_t status = -1;
        EXPECT_FALSE(UpdateSignature::isValid(content, c.signature, c.key, &status));
        // The first 12 characters of the signature identify the failing case.
        EXPECT_EQ(status, c.status) << c.signature.left(12).toStdString();
    }
    EXPECT_EQ(UpdateSignature::statusMessage(7), "Some other error occured.");
    EXPECT_EQ(UpdateSignature::statusMessage(1), "Can't access source string or string is bad.");
    // Code 5 maps to no message at all.
    EXPECT_TRUE(UpdateSignature::statusMessage(5).isEmpty());
}

TEST_F(UpdateSignatureTest, TheProgramTrustsOnlyItsOwnPublicKey)
{
    const QByteArray key = UpdateSignature::programPublicKey();
    ASSERT_TRUE(key.startsWith("-----BEGIN PUBLIC KEY-----"));
    // The built-in key is a PEM public key and holds no private part.
    EXPECT_FALSE(key.contains("PRIVATE"));
    // A list signed with the tests' key does not verify against the program's key.
    EXPECT_FALSE(UpdateSignature::isValid("abc", UpdateSigner::sign("abc", privateKey), key));
}

TEST_F(UpdateSignatureTest, TheCheckerReadsFilesWholeAndSaysWhenItCannot)
{
    // The presenter collects the text of each message box in `boxes`, so the test can check which
    // messages would have been shown.
    ScopedPresenter presenter;
    QTemporaryDir dir;
    cAutoUpdate checker;
    UpdateConfig::Settings s = UpdateConfig::defaults();
    // Trusting the tests' public key lets files signed with privateKey verify.
    s.trustedKey = publicKey;
    checker.setSettings(s);

    // The explicit length 14 keeps the bytes after the NUL. A pass shows the file is read whole,
    // including CR LF, NUL and 0xff.
    const QByteArray bytes("line\r\nbinary\0\xff", 14);
    writeBytes(dir.filePath("a.bin"), bytes);
    EXPECT_TRUE(checker.RSA_CheckSig(QFileInfo(dir.filePath("a.bin")),
                                     UpdateSigner::sign(bytes, privateKey)));
    writeBytes(dir.filePath("empty"), QByteArray());
    EXPECT_TRUE(checker.RSA_CheckSig(QFileInfo(dir.filePath("empty")),
                                     UpdateSigner::sign(QByteArray(), privateKey)));
    // Successful checks show no message.
    EXPECT_TRUE(presenter->boxes.isEmpty());

    // A missing file and an empty QFileInfo each return false and show one "Could not open the
    // file" box.
    EXPECT_FALSE(checker.RSA_CheckSig(QFileInfo(dir.filePath("missing")), QStringLiteral("00")));
    EXPECT_FALSE(checker.RSA_CheckSig(QFileInfo(), QStringLiteral("00")));
    EXPECT_EQ(presenter->boxes,
              (QStringList{"Could not open the file", "Could not open the file"}));

    // A signature text the check cannot work shows its message.
    presenter->boxes.clear();
    // This overload takes the content as text. The undecodable signature shows the same message
    // that statusMessage(1) returns.
    EXPECT_FALSE(checker.RSA_CheckSig(QStringLiteral("text"), QStringLiteral("nothex")));
    EXPECT_EQ(presenter->boxes, QStringList{"Can't access source string or string is bad."});
}

} // namespace
