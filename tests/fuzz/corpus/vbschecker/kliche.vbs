Option Explicit
'------------------------------------------------------------
' Navn:     
' Formål:   
' Brug:     cscript //nologo navn.vbs [argumenter]
'------------------------------------------------------------

Dim shell, fso
Set shell = CreateObject("WScript.Shell")
Set fso = CreateObject("Scripting.FileSystemObject")

Main
WScript.Quit 0

Sub Main()
    ' Skriv scriptet her.
    WScript.Echo "Klar."
End Sub
