/*
 * Verifies update signatures with OpenSSL. Verify() loads an RSA public key from PEM, checks the
 * hex signature's form and length against the key, and recovers the signed block with PKCS#1
 * padding, handing it back as uppercase hex. isValid() and isValidDigest() accept a signature only
 * when that recovered block is exactly DigestPrefix followed by the content's MD5 in hex.
 * programPublicKey() supplies the built-in key from the Qt resource.
 */
#include "update/UpdateSignature.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

// Qt requires Q_INIT_RESOURCE outside any namespace, so the call sits in this global function that
// programPublicKey() calls.
static void initUpdateKeyResource()
{
    Q_INIT_RESOURCE(UpdateKey);
}

namespace UpdateSignature
{

namespace
{
// Deleters for unique_ptr, so each early return in Verify() frees the OpenSSL objects made so far.
struct BioFree {
    void operator()(BIO *b) const { BIO_free(b); }
};
struct KeyFree {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
    void operator()(EVP_PKEY_CTX *c) const { EVP_PKEY_CTX_free(c); }
};

bool isHexText(const QString &text)
{
    // The empty text passes here; Verify() refuses an empty signature before calling this.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}
} // namespace

QString Hex2Str(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex()).toUpper();
}

int32_t Verify(const QString &signature, QString &HexStr, const QByteArray &publicKeyPem)
{
    HexStr.clear();
    std::unique_ptr<BIO, BioFree> bio(
        BIO_new_mem_buf(publicKeyPem.constData(), int(publicKeyPem.size())));
    if (!bio)
        return OtherError;
    std::unique_ptr<EVP_PKEY, KeyFree> key(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA ||
        EVP_PKEY_get_bits(key.get()) < MinimumKeyBits)
        return BadKey;

    const int keyBytes = EVP_PKEY_get_size(key.get());
    // QByteArray::fromHex skips characters that are not hex digits, so the text is checked first.
    // For a 2048-bit key, keyBytes is 256, so the signature must be exactly 512 hex digits: more
    // gives TooLarge, fewer BadSource.
    if (signature.isEmpty() || signature.size() % 2 != 0 || !isHexText(signature))
        return BadSource;
    const QByteArray sig = QByteArray::fromHex(signature.toLatin1());
    if (sig.size() > keyBytes)
        return TooLarge;
    if (sig.size() != keyBytes)
        return BadSource;

    std::unique_ptr<EVP_PKEY_CTX, CtxFree> ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!ctx || EVP_PKEY_verify_recover_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        return OtherError;
    size_t length = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(sig.constData());
    // The first call, with no output buffer, only reports the largest length the recovered block
    // can have; the second recovers it and sets length to the real size, which the truncate
    // applies.
    if (EVP_PKEY_verify_recover(ctx.get(), nullptr, &length, in, size_t(sig.size())) <= 0)
        return NotRecovered;
    QByteArray out(int(length), '\0');
    if (EVP_PKEY_verify_recover(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &length,
                                in, size_t(sig.size())) <= 0)
        return NotRecovered;
    out.truncate(int(length));
    HexStr = Hex2Str(out);
    return Ok;
}

QString statusMessage(int32_t status)
{
    switch (status) {
    case 1:
        return QStringLiteral("Can't access source string or string is bad.");
    case 2:
        return QStringLiteral("Can't write data in to target string.");
    case 3:
        return QStringLiteral("Source string too large.");
    case 4:
        return QStringLiteral("Keys are too large or illegally formated.");
    case 7:
        return QStringLiteral("Some other error occured.");
    default:
        return {};
    }
}

QString expectedText(const QByteArray &content)
{
    // The same text isValidDigest compares against: DigestPrefix followed by the content's MD5 in
    // uppercase hex.
    return QLatin1String(DigestPrefix) +
           Hex2Str(QCryptographicHash::hash(content, QCryptographicHash::Md5));
}

bool isValid(const QByteArray &content, const QString &signature, const QByteArray &publicKeyPem,
             int32_t *status)
{
    return isValidDigest(QCryptographicHash::hash(content, QCryptographicHash::Md5), signature,
                         publicKeyPem, status);
}

bool isValidDigest(const QByteArray &md5, const QString &signature, const QByteArray &publicKeyPem,
                   int32_t *status)
{
    QString recovered;
    const int32_t s = Verify(signature, recovered, publicKeyPem);
    // The status is written even when the signature fails, so callers can report why through
    // statusMessage().
    if (status)
        *status = s;
    // The whole recovered block must be the prefix and the digest, nothing more or less.
    const QString expected = QLatin1String(DigestPrefix) + Hex2Str(md5);
    // The comparison ignores letter case, so a digest text in lowercase hex also matches.
    return s == Ok && recovered.compare(expected, Qt::CaseInsensitive) == 0;
}

QByteArray programPublicKey()
{
    initUpdateKeyResource();
    QFile f(QStringLiteral(":/update/UpdatePublicKey.pem"));
    // An empty answer is an empty key, which Verify() cannot read as an RSA key.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace UpdateSignature
