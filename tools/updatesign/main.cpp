// update-sign: the maker's tool for the update signatures.
//
//   update-sign keygen PRIVATE.pem PUBLIC.pem   make a key pair (keep PRIVATE.pem off the program)
//   update-sign list PRIVATE.pem LIST.xml       sign the list's program list in place
//   update-sign file PRIVATE.pem FILE           print the signature of FILE for downloadfilesig
//
// The program's trusted key is src/update/UpdatePublicKey.pem; replace it with PUBLIC.pem.
#include "UpdateSigner.h"

#include <QFile>

#include <cstdio>

namespace
{
bool readFile(const char *path, QByteArray *data)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *data = f.readAll();
    return true;
}
bool writeFile(const char *path, const QByteArray &data)
{
    QFile f(QString::fromLocal8Bit(path));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}
int usage()
{
    std::fprintf(stderr, "usage: update-sign keygen PRIVATE.pem PUBLIC.pem\n"
                         "       update-sign list PRIVATE.pem LIST.xml\n"
                         "       update-sign file PRIVATE.pem FILE\n");
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return usage();
    const QByteArray command = argv[1];
    if (command == "keygen") {
        QByteArray priv, pub;
        if (!UpdateSigner::generateKeyPair(&priv, &pub) || !writeFile(argv[2], priv) ||
            !writeFile(argv[3], pub)) {
            std::fprintf(stderr, "update-sign: could not make the key pair\n");
            return 1;
        }
        QFile::setPermissions(QString::fromLocal8Bit(argv[2]),
                              QFile::ReadOwner | QFile::WriteOwner);
        return 0;
    }
    QByteArray key, data;
    if (!readFile(argv[2], &key) || !readFile(argv[3], &data)) {
        std::fprintf(stderr, "update-sign: could not read %s or %s\n", argv[2], argv[3]);
        return 1;
    }
    if (command == "list") {
        if (!UpdateSigner::signList(&data, key) || !writeFile(argv[3], data)) {
            std::fprintf(stderr, "update-sign: could not sign %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    if (command == "file") {
        const QString signature = UpdateSigner::sign(data, key);
        if (signature.isEmpty()) {
            std::fprintf(stderr, "update-sign: could not sign %s\n", argv[3]);
            return 1;
        }
        std::printf("%s\n", signature.toLatin1().constData());
        return 0;
    }
    return usage();
}
