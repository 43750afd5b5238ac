' Alle drev med type, størrelse og ledig plads (FileSystemObject).
Option Explicit

Dim fso, drev, typer
Set fso = CreateObject("Scripting.FileSystemObject")
typer = Array("ukendt", "flytbart", "fast", "netværk", "cd-rom", "ramdisk")

For Each drev In fso.Drives
    If drev.IsReady Then
        WScript.Echo drev.DriveLetter & ": " & typer(drev.DriveType) & ", " _
            & FormatNumber(drev.TotalSize / 1024 ^ 3, 1) & " GB i alt, " _
            & FormatNumber(drev.FreeSpace / 1024 ^ 3, 1) & " GB ledigt"
    Else
        WScript.Echo drev.DriveLetter & ": " & typer(drev.DriveType) & " (ikke klar)"
    End If
Next
