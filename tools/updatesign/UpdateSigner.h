#pragma once

#include <QByteArray>
#include <QString>

// The maker's side of the update signatures: key pairs, signatures of files and of the update
// list's program list, made the way the program checks them. Not part of the program.
namespace UpdateSigner
{

// A new RSA key pair as PEM texts (private key PKCS#8, public key SubjectPublicKeyInfo).
bool generateKeyPair(QByteArray *privatePem, QByteArray *publicPem, int bits = 3072);
// The signature of `content` as hexadecimal text; empty when the key is unusable.
QString sign(const QByteArray &content, const QByteArray &privatePem);
// Signs the program list of an update list and writes the signature into its filesig element
// (which must be there). False when the list is not well-formed or the key is unusable.
bool signList(QByteArray *listText, const QByteArray &privatePem);

} // namespace UpdateSigner
