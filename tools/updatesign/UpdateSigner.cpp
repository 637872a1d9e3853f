/*
 * Makes RSA key pairs and signatures with OpenSSL, matching the way the program checks them. sign
 * turns the text UpdateSignature::expectedText gives for the content into a block, signs it with
 * the PEM private key and returns hex text from UpdateSignature::Hex2Str. signList signs the part
 * that UpdateList::signedText extracts, then writes the result into the filesig element. OpenSSL
 * objects sit in unique_ptr with matching deleters, so each early return frees them.
 */
#include "UpdateSigner.h"

#include "update/UpdateList.h"
#include "update/UpdateSignature.h"

#include <QRegularExpression>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace UpdateSigner
{

namespace
{
struct BioFree {
    void operator()(BIO *b) const { BIO_free(b); }
};
struct KeyFree {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
    void operator()(EVP_PKEY_CTX *c) const { EVP_PKEY_CTX_free(c); }
};

// The pointer refers to the BIO's own buffer, so the bytes are copied out before the BIO is freed.
QByteArray bioText(BIO *bio)
{
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(n));
}
} // namespace

bool generateKeyPair(QByteArray *privatePem, QByteArray *publicPem, int bits)
{
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_RSA_gen(unsigned(bits)));
    if (!key)
        return false;
    std::unique_ptr<BIO, BioFree> priv(BIO_new(BIO_s_mem()));
    std::unique_ptr<BIO, BioFree> pub(BIO_new(BIO_s_mem()));
    // A null cipher writes the private key unencrypted.
    if (!PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) ||
        !PEM_write_bio_PUBKEY(pub.get(), key.get()))
        return false;
    *privatePem = bioText(priv.get());
    *publicPem = bioText(pub.get());
    return true;
}

QString sign(const QByteArray &content, const QByteArray &privatePem)
{
    std::unique_ptr<BIO, BioFree> bio(
        BIO_new_mem_buf(privatePem.constData(), int(privatePem.size())));
    std::unique_ptr<EVP_PKEY, KeyFree> key(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        return {};
    // The signed block: the prefix byte and the MD5 digest, padded as PKCS#1 v1.5 type 1.
    const QByteArray block = QByteArray::fromHex(UpdateSignature::expectedText(content).toLatin1());
    std::unique_ptr<EVP_PKEY_CTX, CtxFree> ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    // No digest is set, so the already-digested block is padded and signed as given.
    if (!ctx || EVP_PKEY_sign_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        return {};
    size_t length = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(block.constData());
    // A null output buffer only asks for the signature size, which is the key size in bytes (384
    // for 3072 bits).
    if (EVP_PKEY_sign(ctx.get(), nullptr, &length, in, size_t(block.size())) <= 0)
        return {};
    QByteArray out(int(length), '\0');
    if (EVP_PKEY_sign(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &length, in,
                      size_t(block.size())) <= 0)
        return {};
    // The second call reports the actual length, which may be shorter than the first estimate.
    out.truncate(int(length));
    return UpdateSignature::Hex2Str(out);
}

bool signList(QByteArray *listText, const QByteArray &privatePem)
{
    QString signedText;
    if (!UpdateList::signedText(*listText, &signedText))
        return false;
    const QString signature = sign(signedText.toUtf8(), privatePem);
    if (signature.isEmpty())
        return false;
    // The signature lies outside the program list, so writing it changes nothing it covers.
    QString text = QString::fromUtf8(*listText);
    static const QRegularExpression filesig(QStringLiteral("<filesig>[^<]*</filesig>"));
    // With no filesig element there is nowhere to write, so nothing changes and false is returned.
    if (!text.contains(filesig))
        return false;
    text.replace(filesig, QStringLiteral("<filesig>") + signature + QStringLiteral("</filesig>"));
    *listText = text.toUtf8();
    return true;
}

} // namespace UpdateSigner
