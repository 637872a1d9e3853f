#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Signatures of the update list and of downloaded files. The maker signs, with its private
// key, one prefix byte followed by the MD5 digest of the signed bytes (RSA, PKCS#1 v1.5
// padding); the program recovers that block with the public key and compares it whole with
// what it expects. Signatures are written as hexadecimal text.
namespace UpdateSignature
{

// The prefix byte in front of the digest, in hexadecimal.
inline constexpr char DigestPrefix[] = "01";
// Keys below this size are refused.
inline constexpr int MinimumKeyBits = 2048;

// Status of Verify.
enum Status : int32_t {
    Ok = 0,
    BadSource = 1,    // the signature text is empty or no hexadecimal text of the key's size
    TooLarge = 3,     // the signature is longer than the key
    BadKey = 4,       // the key is no RSA public key the program accepts
    NotRecovered = 5, // the signature does not open with the key (no message)
    OtherError = 7,
};

// Each byte as two upper-case hexadecimal digits.
QString Hex2Str(const QByteArray &data);

// The verification: works `signature` with `publicKeyPem` and, on status Ok, leaves the
// recovered block in `HexStr` as hexadecimal.
int32_t Verify(const QString &signature, QString &HexStr, const QByteArray &publicKeyPem);

// The message shown for a status; empty for the statuses that show none.
QString statusMessage(int32_t status);

// What a valid signature of `content` recovers to: the prefix and the digest's 32 digits.
QString expectedText(const QByteArray &content);

// True when `signature` is a valid signature of `content`. `status` receives Verify's status.
bool isValid(const QByteArray &content, const QString &signature, const QByteArray &publicKeyPem,
             int32_t *status = nullptr);
// The same for content of which only the MD5 digest is at hand (a file read piece by piece).
bool isValidDigest(const QByteArray &md5, const QString &signature, const QByteArray &publicKeyPem,
                   int32_t *status = nullptr);

// The program's own public key (a resource of the program; it holds no private key).
QByteArray programPublicKey();

} // namespace UpdateSignature
