// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Reading what the console script host writes when its output is captured.
namespace ConsoleOutput {

// cscript under Wine writes in the OEM code page (437 under a UTF-8 locale) with CR LF line
// ends; this gives the text with LF line ends.
QString decode(const QByteArray& bytes);

// The Linux path of a path Wine shows: "Z:\a\b c.vbs" is "/a/b c.vbs"; others stay.
QString linuxPath(const QString& windowsPath);

// A line of the host script's error report: "file(line, column) Scriptfejl ...".
struct ErrorLocation {
    QString file; // the Linux path
    int line = 0;
    int column = 0;
    bool valid() const { return line > 0; }
};
ErrorLocation parseErrorLine(const QString& line);

} // namespace ConsoleOutput
