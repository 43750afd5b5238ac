' Oplysninger om styresystemet og maskinen gennem WMI - det samme som
' Windows' egne "Systeminformation" viser.
Option Explicit

Dim wmi, os, pc, disk
Set wmi = GetObject("winmgmts:{impersonationLevel=impersonate}!\\.\root\CIMV2")

For Each os In wmi.ExecQuery("SELECT * FROM Win32_OperatingSystem")
    WScript.Echo "Styresystem: " & os.Caption & " version " & os.Version
Next
For Each pc In wmi.ExecQuery("SELECT * FROM Win32_ComputerSystem")
    WScript.Echo "Maskine: " & pc.Name & ", " & pc.NumberOfProcessors & " processor(er)"
Next
' Kun faste diske (DriveType 3).
For Each disk In wmi.ExecQuery("SELECT * FROM Win32_LogicalDisk WHERE DriveType = 3")
    WScript.Echo "Disk " & disk.DeviceID & " med filsystemet " & disk.FileSystem
Next
