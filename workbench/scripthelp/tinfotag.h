// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The word at the caret, which the help actions look up. The editor hands over its
// selection, the caret's line and the caret's column (characters before the caret); a
// selection wins and comes back unchanged.
namespace Tinfotag {

// Letters A-Z and a-z, digits and "_": HTML, JavaScript and VBScript words.
QString FindOrd(const QString& markering, const QString& linje, int kolonne);
// Letters A-Z and a-z, "-" and "@": CSS properties and at-rules, no digits.
QString FindOrdCSS(const QString& markering, const QString& linje, int kolonne);
// The same word characters as FindOrd.
QString FindOrdJs(const QString& markering, const QString& linje, int kolonne);

} // namespace Tinfotag

// The information viewer's opening operations, which the document window's Ctrl+H, K, J
// and I hand the word at the caret to, and every help button its topic.
class InformationsAabner {
public:
    virtual ~InformationsAabner() = default;
    virtual void ProgramInfo(const QString& emne) = 0;
    virtual void HtmlEksemplerInfo(const QString& emne) = 0;
    virtual void HtmlInfo(const QString& ord) = 0;
    virtual void CssInfo(const QString& ord) = 0;
    virtual void JsInfo(const QString& ord) = 0;
    virtual void VbsInfo(const QString& ord) = 0;
};
