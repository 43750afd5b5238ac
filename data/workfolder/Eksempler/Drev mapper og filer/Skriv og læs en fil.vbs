' Skriv en tekstfil, læs den igen linje for linje, og slet den.
Option Explicit

Const ForReading = 1
Dim fso, sti, fil, linje, nr
Set fso = CreateObject("Scripting.FileSystemObject")

' GetSpecialFolder(2) er mappen til midlertidige filer; GetTempName finder på et navn.
sti = fso.BuildPath(fso.GetSpecialFolder(2).Path, fso.GetTempName)

Set fil = fso.CreateTextFile(sti, True)
fil.WriteLine "Første linje"
fil.WriteLine "Anden linje"
fil.Write "Tredje linje uden linjeskift"
fil.Close

nr = 0
Set fil = fso.OpenTextFile(sti, ForReading)
Do Until fil.AtEndOfStream
    nr = nr + 1
    linje = fil.ReadLine
    WScript.Echo nr & ": " & linje
Loop
fil.Close

WScript.Echo "Filen fylder " & fso.GetFile(sti).Size & " byte."
fso.DeleteFile sti
WScript.Echo "Findes den stadig? " & fso.FileExists(sti)
