a = test.mange(1)
b = test.hul(1)
c = test.ukendtpar(1)
d = test.ukendtret(1)
e = test.hul(2)
f = test.god("x")
s = "a" & skaev
