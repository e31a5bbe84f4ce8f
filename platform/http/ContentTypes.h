#pragma once
// The content type of a static file by its name's suffix (case-insensitive). Text types carry the
// "files" group's character encoding; anything unknown goes out as application/octet-stream.

#include <QByteArray>
#include <QString>

/// "text/html; charset=UTF-8" for ("index.html", "UTF-8").
QByteArray contentTypeFor(const QString& fileName, const QByteArray& encoding);
