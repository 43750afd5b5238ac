' De kørende processer gennem WMI (Win32_Process).
Option Explicit

Dim wmi, proces, antal
Set wmi = GetObject("winmgmts:{impersonationLevel=impersonate}!\\.\root\CIMV2")

antal = 0
For Each proces In wmi.ExecQuery("SELECT Name, ProcessId FROM Win32_Process")
    WScript.Echo proces.ProcessId & vbTab & proces.Name
    antal = antal + 1
Next
WScript.Echo antal & " processer."
