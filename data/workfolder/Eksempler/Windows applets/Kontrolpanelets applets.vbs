' Kontrolpanelets applets er .cpl-filer i system-mappen. Scriptet viser dem, og
' starter et af dem, hvis du giver dets navn som argument, for eksempel:
'   cscript "Kontrolpanelets applets.vbs" joy.cpl
Option Explicit

Dim fso, shell, system, fil, antal
Set fso = CreateObject("Scripting.FileSystemObject")
Set shell = CreateObject("WScript.Shell")
Set system = fso.GetSpecialFolder(1)   ' 1 = system-mappen

antal = 0
For Each fil In system.Files
    If LCase(fso.GetExtensionName(fil.Name)) = "cpl" Then
        WScript.Echo fil.Name
        antal = antal + 1
    End If
Next
WScript.Echo antal & " applets i " & system.Path

If WScript.Arguments.Count > 0 Then
    ' control.exe åbner et applet; False: vent ikke på at vinduet lukkes.
    shell.Run "control.exe " & WScript.Arguments(0), 1, False
    WScript.Echo "Startede " & WScript.Arguments(0)
End If
