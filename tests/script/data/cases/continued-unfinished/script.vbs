x = 1
Set o = GetObject("winmgmts:" _
