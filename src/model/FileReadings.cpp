#include "model/FileReadings.h"

#include "model/AtomicTextFile.h"
#include "model/WholeFile.h"
#include "model/XmlText.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <sys/stat.h>

namespace FileReadings
{

namespace
{

struct Records {
    QHash<QString, Reading> byPath;
    QStringList order;
};

Records &records()
{
    static Records r;
    return r;
}

// Nothing stands at the name now, not even a link to a file that is not there yet: the user
// moved the file away or deleted it, and a write makes a new one.
bool nothingThere(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) != 0 &&
           (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

bool record(const QString &path, Outcome outcome, const QString &detail, IfDamaged ifDamaged)
{
    if (path.isEmpty())
        return false;
    Records &r = records();
    const auto earlier = r.byPath.constFind(path);
    const bool known = earlier != r.byPath.constEnd();
    const bool news = !known || earlier->outcome != outcome || earlier->detail != detail;
    Reading fresh;
    fresh.outcome = outcome;
    fresh.detail = detail;
    fresh.ifDamaged = ifDamaged;
    // The same failure found again: what was kept and what the user was told still hold.
    if (!news) {
        fresh.keptCopy = earlier->keptCopy;
        fresh.refusalTold = earlier->refusalTold;
    }
    if (!known)
        r.order << path;
    r.byPath.insert(path, fresh);
    return news;
}

Outcome outcomeOf(const std::exception &error, QString *detail)
{
    Outcome outcome = Outcome::Damaged;
    QString why = QString::fromStdString(error.what());
    if (const auto *large = dynamic_cast<const XmlText::TooLarge *>(&error)) {
        outcome = Outcome::TooLarge;
        why = WholeFile::sizeText(large->mostBytes());
    } else if (const auto *unreadable = dynamic_cast<const XmlText::Unreadable *>(&error)) {
        switch (unreadable->status()) {
        case WholeFile::Status::Missing:
            outcome = Outcome::Missing;
            why.clear();
            break;
        case WholeFile::Status::NotRegular:
            outcome = Outcome::NotRegular;
            break;
        default:
            outcome = Outcome::Unopenable;
            break;
        }
    }
    if (detail)
        *detail = why;
    return outcome;
}

Outcome recordFailure(const QString &path, const std::exception &error, IfDamaged ifDamaged,
                      bool *news)
{
    QString detail;
    const Outcome outcome = outcomeOf(error, &detail);
    const bool recorded = record(path, outcome, detail, ifDamaged);
    if (news)
        *news = recorded;
    return outcome;
}

QString keepCopy(const QString &path, qint64 mostBytes)
{
    QByteArray bytes;
    if (path.isEmpty() ||
        WholeFile::readBytes(path, bytes, nullptr, mostBytes) != WholeFile::Status::Read)
        return {};
    QString kept;
    for (int n = 1; n <= 100; ++n) {
        const QString copy =
            path + (n == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(n));
        if (QFileInfo::exists(copy) || QFileInfo(copy).isSymLink()) {
            QByteArray earlier;
            if (WholeFile::readBytes(copy, earlier, nullptr, mostBytes) ==
                    WholeFile::Status::Read &&
                earlier == bytes) {
                kept = copy;
                break;
            }
            continue;
        }
        if (AtomicTextFile::writeCopy(copy, bytes, path, nullptr))
            kept = copy;
        break;
    }
    if (kept.isEmpty())
        return {};
    Records &r = records();
    if (!r.byPath.contains(path))
        record(path, Outcome::Damaged);
    r.byPath[path].keptCopy = kept;
    return kept;
}

Reading reading(const QString &path)
{
    return records().byPath.value(path);
}

QString problem(Outcome outcome, const QString &detail)
{
    switch (outcome) {
    case Outcome::Read:
    case Outcome::Missing:
        return {};
    case Outcome::Damaged:
        return QStringLiteral("it is damaged");
    case Outcome::TooLarge:
        return QStringLiteral("it is larger than %1, far larger than any file of its kind")
            .arg(detail);
    case Outcome::NotRegular:
        return QStringLiteral("it is not a regular file");
    case Outcome::Unopenable:
        return detail.isEmpty() ? QStringLiteral("it cannot be opened")
                                : QStringLiteral("it cannot be opened (%1)").arg(detail);
    }
    return {};
}

bool mayReplace(const QString &path, QString *why, bool *toldBefore)
{
    if (toldBefore)
        *toldBefore = false;
    Records &r = records();
    auto found = r.byPath.find(path);
    if (found == r.byPath.end()) {
        // Not read in this run: what cannot even be opened is not the program's to replace.
        if (nothingThere(path))
            return true;
        QFile file;
        QString detail;
        const WholeFile::Status status = WholeFile::open(path, file, &detail);
        if (status == WholeFile::Status::NotRegular || status == WholeFile::Status::Unreadable) {
            record(path,
                   status == WholeFile::Status::NotRegular ? Outcome::NotRegular
                                                           : Outcome::Unopenable,
                   detail);
            found = r.byPath.find(path);
        } else {
            return true;
        }
    }
    Reading &last = *found;
    switch (last.outcome) {
    case Outcome::Read:
    case Outcome::Missing:
        return true;
    case Outcome::Damaged:
        if (last.ifDamaged == IfDamaged::Replace)
            return true;
        break;
    default:
        break;
    }
    if (!last.keptCopy.isEmpty() || nothingThere(path))
        return true;
    // A stranger's link at the name (or a stranger's file), which the system may refuse to
    // follow for a read (fs.protected_symlinks): the writer follows no such link and writes no
    // such file either, whatever the system's setting, so nothing beyond it is reached. Its
    // refusal names the link and says whom to ask.
    if (AtomicTextFile::destination(path).obstacle == AtomicTextFile::Obstacle::Stranger)
        return true;
    if (toldBefore)
        *toldBefore = last.refusalTold;
    last.refusalTold = true;
    if (why) {
        QString clause = problem(last.outcome, last.detail);
        if (last.outcome == Outcome::Damaged)
            clause += QStringLiteral(", and no copy of it could be kept");
        *why = QStringLiteral("The file \"%1\" was not read: %2. It is left as it is.")
                   .arg(path, clause);
    }
    return false;
}

void written(const QString &path)
{
    record(path, Outcome::Read, QString(), reading(path).ifDamaged);
}

QStringList recordedFiles()
{
    return records().order;
}

void forgetAll()
{
    records() = Records();
}

} // namespace FileReadings
