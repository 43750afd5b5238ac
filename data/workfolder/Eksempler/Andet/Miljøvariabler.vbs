' Miljøvariabler og specialmapper gennem WScript.Shell.
Option Explicit

Dim shell, tekst
Set shell = CreateObject("WScript.Shell")

' ExpandEnvironmentStrings udskifter %NAVN% med variablens værdi.
tekst = shell.ExpandEnvironmentStrings("%WINDIR%")
' Nogle værter sætter et usynligt nul-tegn sidst: skær det væk.
tekst = Replace(tekst, Chr(0), "")
WScript.Echo "Windows-mappen: " & tekst

WScript.Echo "Midlertidig mappe: " & Replace(shell.ExpandEnvironmentStrings("%TEMP%"), Chr(0), "")
WScript.Echo "Skrivebordet: " & shell.SpecialFolders("Desktop")
