#!/usr/bin/python3
# An FTP server that logs anyone in and then, at STOR, accepts the passive
# data connection and never reads from it: the transfer stalls once the
# socket buffers are full. Serves one client, then ends.
import socket
import sys

port = int(sys.argv[1])
ctrl = socket.socket()
ctrl.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
ctrl.bind(("127.0.0.1", port))
ctrl.listen(1)
data = socket.socket()
data.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
data.bind(("127.0.0.1", 0))
data.listen(1)
dport = data.getsockname()[1]
held = []

conn, _ = ctrl.accept()
f = conn.makefile("rb")


def say(line):
    conn.sendall((line + "\r\n").encode())


say("220 Stille server")
for raw in f:
    cmd = raw.decode("latin-1").strip().split(" ")[0].upper()
    if cmd == "USER":
        say("331 Password")
    elif cmd == "PASS":
        say("230 Logged in")
    elif cmd == "PWD":
        say('257 "/"')
    elif cmd == "EPSV":
        say("229 Entering extended passive mode (|||%d|)" % dport)
    elif cmd == "PASV":
        say("227 Entering passive mode (127,0,0,1,%d,%d)" % (dport // 256, dport % 256))
    elif cmd in ("STOR", "APPE"):
        d, _ = data.accept()
        d.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        held.append(d)
        say("150 Go ahead")
    elif cmd == "QUIT":
        say("221 Bye")
        break
    else:
        say("200 OK")
conn.close()
