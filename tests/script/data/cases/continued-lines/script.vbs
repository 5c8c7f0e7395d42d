strComputer = "."
Set objWMI = GetObject("winmgmts:" _
    & "{impersonationLevel=impersonate}!\\" & strComputer & "\root\cimv2")
s = "a" & _
    "b" &_
    "c"
MsgBox s, _
  64
x = 1 ' kommentar _
y = len(s)
