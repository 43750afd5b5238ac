// Ravnpen's script host. It runs a .vbs, .js or .wsf file through the script control, so
// that .wsf jobs run where the system's script host has no engine for them, and so that a
// syntax or runtime error is always reported with its file, line and column.
//
// Usage:  cscript //nologo scriptvaert.js [/job:id] file [arguments for the script...]
//         wscript scriptvaert.js [/job:id] file [arguments...]
// Under wscript an error shows in a window, under cscript it is written to the console as
//   file(line, column) Scriptfejl 800A000B: description
// and the host ends with exit code 1.
//
// This file is kept in plain ASCII: the script host reads it in the ANSI code page.

var fso = new ActiveXObject("Scripting.FileSystemObject");
var underWscript = /wscript\.exe$/i.test(String(WScript.FullName));

// ---- reporting ----------------------------------------------------------------------------

function hex8(n)
{
    var s = ((n < 0 ? n + 0x100000000 : n) >>> 0).toString(16).toUpperCase();
    while (s.length < 8)
        s = "0" + s;
    return s;
}

function show(text, isError)
{
    if (underWscript) {
        try {
            var shell = new ActiveXObject("WScript.Shell");
            shell.Popup(text, 0, isError ? "Scriptfejl" : "Ravnpen", isError ? 16 : 64);
            return;
        } catch (e) {
        }
    }
    WScript.Echo(text);
}

function fail(text)
{
    flushOutput();
    show(text, true);
    WScript.Quit(1);
}

// The engines under Wine leave the description empty for several errors: name the common ones.
function describe(number, code)
{
    var known = {
        "80020012": "Division med nul", "80020005": "Typerne passer ikke",
        "8002000A": "Overl\u00f8b", "80020006": "Ukendt navn",
        "8002000E": "Forkert antal argumenter", "8002000B": "Indeks uden for omr\u00e5det",
        "80004005": "Syntaksfejl eller fejl under k\u00f8rsel"
    };
    var text = known[hex8(number)];
    if (text)
        return text;
    return code >= 1000 && code < 1100 ? "Syntaksfejl" : "Ukendt fejl";
}

function reportScriptError(piece, control)
{
    var err = control.Error;
    var number = Number(err.Number);
    var line = Number(err.Line);
    var column = Number(err.Column);
    var description = String(err.Description || "");
    var code = number & 0xFFFF;
    if (description === "")
        description = describe(number, code);
    if (line > 0)
        line = piece.firstLine + line - 1;
    var text = piece.file + "(" + line + ", " + (column + 1) + ") Scriptfejl " + hex8(number)
        + ": " + description;
    var source = String(err.Text || "");
    if (source !== "")
        text += "\r\n    " + source;
    fail(text);
}

// ---- reading sources ----------------------------------------------------------------------

// The characters Windows-1252 puts at 0x80-0x9F, to get the bytes back from an ANSI read.
var cp1252High = "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F"
    + "\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178";

function byteAt(text, i)
{
    var c = text.charCodeAt(i);
    if (c < 0x80 || (c >= 0xA0 && c < 0x100))
        return c;
    var k = cp1252High.indexOf(text.charAt(i));
    return k < 0 ? -1 : 0x80 + k;
}

// Decodes an ANSI-read text as UTF-8; null when the bytes are not UTF-8.
function decodeUtf8(text)
{
    var out = [];
    for (var i = 0; i < text.length;) {
        var b = byteAt(text, i);
        if (b < 0)
            return null;
        var extra = b < 0x80 ? 0 : b >= 0xF0 && b < 0xF5 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
        if (extra < 0 || (b >= 0x80 && b < 0xC2))
            return null;
        var code = extra === 0 ? b : b & (0x3F >> extra);
        for (var k = 1; k <= extra; k++) {
            var n = i + k < text.length ? byteAt(text, i + k) : -1;
            if (n < 0x80 || n > 0xBF)
                return null;
            code = code * 64 + (n & 0x3F);
        }
        if (code > 0xFFFF) {
            code -= 0x10000;
            out.push(String.fromCharCode(0xD800 + (code >> 10), 0xDC00 + (code & 0x3FF)));
        } else {
            out.push(String.fromCharCode(code));
        }
        i += extra + 1;
    }
    return out.join("");
}

function readAll(path, format)
{
    var stream = fso.OpenTextFile(path, 1, false, format);
    var text = stream.AtEndOfStream ? "" : stream.ReadAll();
    stream.Close();
    return text;
}

// Reads a source the way Ravnpen's editor does: a byte-order mark decides; without one,
// valid UTF-8 holding non-ASCII is UTF-8, anything else Windows-1252.
function readSource(path)
{
    if (!fso.FileExists(path))
        fail("Filen blev ikke fundet: " + path);
    var text = readAll(path, 0);
    if (text.length >= 2 && (text.substr(0, 2) === "\u00FF\u00FE" || text.substr(0, 2) === "\u00FE\u00FF"))
        return readAll(path, -1).replace(/^\uFEFF/, "");
    var hasMark = text.substr(0, 3) === "\u00EF\u00BB\u00BF";
    if (hasMark)
        text = text.substr(3);
    if (hasMark || /[^\x00-\x7F]/.test(text)) {
        var decoded = decodeUtf8(text);
        if (decoded !== null)
            return decoded;
    }
    return text;
}

// ---- .wsf files ---------------------------------------------------------------------------

function attribute(attributes, name)
{
    var m = new RegExp("\\b" + name + "\\s*=\\s*(\"([^\"]*)\"|'([^']*)')", "i").exec(attributes);
    return m ? (m[2] !== undefined && m[2] !== "" ? m[2] : m[3] || "") : "";
}

function languageOf(name, where)
{
    var n = String(name).toLowerCase();
    if (n === "vbscript" || n === "vbs")
        return "VBScript";
    if (n === "jscript" || n === "javascript" || n === "js")
        return "JScript";
    fail(where + ": ukendt scriptsprog \"" + name + "\"");
}

function lineOf(text, index)
{
    var n = 1;
    for (var i = text.indexOf("\n"); i >= 0 && i < index; i = text.indexOf("\n", i + 1))
        n++;
    return n;
}

function decodeEntities(s)
{
    return s.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"")
        .replace(/&apos;/g, "'").replace(/&amp;/g, "&");
}

// Returns the job's body and where it starts; the first job unless one is named.
function findJob(text, jobId, file)
{
    var re = /<job\b([^>]*)>/gi;
    var m, first = null;
    while ((m = re.exec(text)) !== null) {
        var id = attribute(m[1], "id");
        var start = re.lastIndex;
        var end = text.toLowerCase().indexOf("</job>", start);
        var job = { id: id, start: start, body: text.substring(start, end < 0 ? text.length : end) };
        if (jobId === "" || id.toLowerCase() === jobId.toLowerCase())
            return job;
        if (first === null)
            first = job;
    }
    if (jobId !== "")
        fail(file + ": jobbet \"" + jobId + "\" findes ikke");
    return first || { id: "", start: 0, body: text };
}

// The job's <script> and <object> elements in the order they appear.
function wsfPieces(path, jobId)
{
    var text = readSource(path);
    var strict = /^\s*<\?xml/i.test(text);
    var job = findJob(text, jobId, path);
    var folder = fso.GetParentFolderName(path);
    var pieces = [];
    var re = /<(script|object)\b([^>]*?)(\/?)>/gi;
    var m;
    while ((m = re.exec(job.body)) !== null) {
        var attrs = m[2];
        if (m[1].toLowerCase() === "object") {
            pieces.push({ kind: "object", id: attribute(attrs, "id"), progid: attribute(attrs, "progid") });
            continue;
        }
        var language = languageOf(attribute(attrs, "language") || "VBScript", path);
        var src = attribute(attrs, "src");
        if (src !== "") {
            var included = fso.GetAbsolutePathName(fso.BuildPath(folder, src));
            pieces.push({ kind: "code", language: language, file: included, firstLine: 1, code: readSource(included) });
        }
        if (m[3] === "/")
            continue;
        var bodyStart = re.lastIndex;
        var close = job.body.toLowerCase().indexOf("</script>", bodyStart);
        if (close < 0)
            fail(path + "(" + lineOf(text, job.start + bodyStart) + ", 1) <script> mangler </script>");
        var code = job.body.substring(bodyStart, close);
        var offset = bodyStart;
        var cdata = /^(\s*)<!\[CDATA\[([\s\S]*)\]\]>\s*$/.exec(code);
        if (cdata) {
            offset += cdata[1].length + 9;
            code = cdata[2];
        } else if (strict) {
            code = decodeEntities(code);
        }
        re.lastIndex = close + 9;
        pieces.push({ kind: "code", language: language, file: path,
            firstLine: lineOf(text, job.start + offset), code: code });
    }
    return pieces;
}

// ---- the WScript object the script sees -----------------------------------------------------

var pendingOutput = "";

function flushOutput()
{
    if (pendingOutput !== "") {
        WScript.Echo(pendingOutput);
        pendingOutput = "";
    }
}

// The values go to the real Echo as they are, so dates and numbers read the way the
// system's host writes them.
function echo()
{
    var a = arguments;
    flushOutput();
    switch (a.length) {
    case 0: WScript.Echo(""); break;
    case 1: WScript.Echo(a[0]); break;
    case 2: WScript.Echo(a[0], a[1]); break;
    case 3: WScript.Echo(a[0], a[1], a[2]); break;
    case 4: WScript.Echo(a[0], a[1], a[2], a[3]); break;
    case 5: WScript.Echo(a[0], a[1], a[2], a[3], a[4]); break;
    case 6: WScript.Echo(a[0], a[1], a[2], a[3], a[4], a[5]); break;
    default:
        var parts = [];
        for (var i = 0; i < a.length; i++)
            parts.push(String(a[i]));
        WScript.Echo(parts.join(" "));
    }
}

// The arguments object is a VBScript class: a default Item, Count and length work from
// both languages.
// Its engine is kept for the whole run: a class instance outlives nothing of its engine.
var argumentEngine = null;

function makeArguments(list)
{
    var vb = argumentEngine = new ActiveXObject("MSScriptControl.ScriptControl");
    vb.Language = "VBScript";
    vb.AddCode("Class RavnArgumenter\r\n"
        + "Private m_liste\r\n"
        + "Public Sub Saet(l) : m_liste = l : End Sub\r\n"
        + "Public Default Function Item(i) : Item = m_liste(i) : End Function\r\n"
        + "Public Property Get Count : Count = UBound(m_liste) + 1 : End Property\r\n"
        + "Public Property Get length : length = UBound(m_liste) + 1 : End Property\r\n"
        + "End Class\r\n");
    // Arrays do not cross from JScript to VBScript, so the list is sent as one string.
    vb.AddCode("Function Argumenter(s, n)\r\n"
        + "Dim a : Set a = New RavnArgumenter\r\n"
        + "If n = 0 Then\r\n  a.Saet Array()\r\nElse\r\n  a.Saet Split(s, Chr(1))\r\nEnd If\r\n"
        + "Set Argumenter = a\r\nEnd Function\r\n");
    return vb.CodeObject.Argumenter(list.join("\u0001"), list.length);
}

// VBScript reads a member by calling it, JScript reads it as a value: two faces of one host.
function makeWScript(target, list)
{
    var args = makeArguments(list);
    var name = fso.GetFileName(target);
    var common = {
        Echo: echo,
        Quit: function (code) { flushOutput(); WScript.Quit(code === undefined ? 0 : code); },
        CreateObject: function (progid) { return new ActiveXObject(progid); },
        GetObject: function (path) { return GetObject(path); },
        // Busy, but the system's host under Wine has no Sleep at all.
        Sleep: function (ms) { var end = new Date().getTime() + Number(ms); while (new Date().getTime() < end) { } },
        StdOut: {
            Write: function (s) { pendingOutput += String(s); },
            WriteLine: function (s) {
                var line = pendingOutput + (s === undefined ? "" : String(s));
                pendingOutput = "";
                echo(line);
            },
            WriteBlankLines: function (n) { for (var i = 0; i < n; i++) echo(""); }
        }
    };
    var values = {
        Arguments: args, ScriptFullName: target, ScriptName: name, Name: String(WScript.Name),
        FullName: String(WScript.FullName), Path: String(WScript.Path), Version: String(WScript.Version),
        Interactive: true
    };
    var forJs = {}, forVb = {};
    for (var k in common) {
        forJs[k] = common[k];
        forVb[k] = common[k];
    }
    forJs.StdErr = forVb.StdErr = common.StdOut;
    for (var v in values) {
        forJs[v] = values[v];
        forVb[v] = (function (value) {
            return function (i) { return arguments.length > 0 ? value(i) : value; };
        })(values[v]);
    }
    return { js: forJs, vb: forVb };
}

// ---- running ------------------------------------------------------------------------------

function run(target, jobId, list)
{
    var ext = String(fso.GetExtensionName(target)).toLowerCase();
    var pieces;
    if (ext === "wsf")
        pieces = wsfPieces(target, jobId);
    else if (ext === "vbs" || ext === "vbe")
        pieces = [{ kind: "code", language: "VBScript", file: target, firstLine: 1, code: readSource(target) }];
    else if (ext === "js" || ext === "jse")
        pieces = [{ kind: "code", language: "JScript", file: target, firstLine: 1, code: readSource(target) }];
    else
        fail(target + ": kun .vbs-, .js- og .wsf-filer kan k\u00f8res her");

    var host = makeWScript(target, list);
    var engines = {};
    var objects = [];
    function engine(language)
    {
        if (!engines[language]) {
            var sc = new ActiveXObject("MSScriptControl.ScriptControl");
            sc.Language = language;
            sc.AllowUI = true;
            try {
                sc.Timeout = -1; // the control's own default stops a script after ten seconds
            } catch (e) {
            }
            sc.AddObject("WScript", language === "VBScript" ? host.vb : host.js, true);
            for (var i = 0; i < objects.length; i++)
                sc.AddObject(objects[i].id, objects[i].object, false);
            // Each engine sees the other's functions, as in a job of the system's host.
            for (var other in engines) {
                sc.AddObject("Ravn" + other, engines[other].CodeObject, true);
                engines[other].AddObject("Ravn" + language, sc.CodeObject, true);
            }
            engines[language] = sc;
        }
        return engines[language];
    }
    for (var i = 0; i < pieces.length; i++) {
        var p = pieces[i];
        if (p.kind === "object") {
            var created;
            try {
                created = new ActiveXObject(p.progid);
            } catch (e) {
                fail(target + ": objektet \"" + p.progid + "\" kan ikke oprettes");
            }
            objects.push({ id: p.id, object: created });
            for (var l in engines)
                engines[l].AddObject(p.id, created, false);
            continue;
        }
        var sc = engine(p.language);
        try {
            sc.AddCode(p.code);
        } catch (e) {
            reportScriptError(p, sc);
        }
    }
    flushOutput();
}

function main()
{
    var jobId = "";
    var i = 0;
    var n = WScript.Arguments.Count();
    if (n > 0 && /^\/job:/i.test(WScript.Arguments(0))) {
        jobId = WScript.Arguments(0).substr(5);
        i = 1;
    }
    if (i >= n)
        fail("Brug: scriptvaert.js [/job:id] fil [argumenter...]");
    var target = fso.GetAbsolutePathName(WScript.Arguments(i));
    var list = [];
    for (var k = i + 1; k < n; k++)
        list.push(String(WScript.Arguments(k)));
    run(target, jobId, list);
}

// An error in the host itself would be as silent as any other: report it too.
try {
    main();
} catch (e) {
    fail("Fejl i scriptvaert.js: " + (e.message || e.description || e) + " (" + hex8(e.number) + ")");
}
