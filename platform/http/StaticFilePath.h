#pragma once
// Where a request path leads inside a document root. The answer is a file inside the root or a refusal:
// a path with a "." or ".." segment (also when it came percent-encoded) or one that leads out of the
// root through a symbolic link is forbidden; a path to nothing, or to anything but a regular file, is
// not found. A folder stands for its "index.html".

#include <QByteArray>
#include <QString>

class StaticFilePath {
public:
    enum class Outcome { File, Forbidden, NotFound };

    struct Resolution {
        Outcome outcome = Outcome::NotFound;
        QString file; ///< canonical path of the file (File)
        QString name; ///< the file's name as requested, for its content type (File)
    };

    /// `documentRoot` is canonical (no symbolic links, no trailing "/"); `path` is percent-decoded.
    static Resolution resolve(const QString& documentRoot, const QByteArray& path);
};
