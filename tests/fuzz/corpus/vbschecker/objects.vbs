Option Explicit
Dim fso, f, d, sh
Set fso = CreateObject("Scripting.FileSystemObject")
Set f = fso.GetFile("C:\a.txt")
Set sh = WScript.CreateObject("WScript.Shell")
For Each d In fso.Drives
    WScript.Echo d.DriveLetter
Next
If f.Size > 10 Then
Set x = y.Nothing
Set g = Nothing
Do While True
Sub Hej(a)
fso.
wscript.echo "fso.x" ' fso.
#####
WScript
wscript
shell
shell
