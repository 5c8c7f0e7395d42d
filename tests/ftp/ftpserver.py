#!/usr/bin/python3
# An FTP server for the upload tests on the loopback address: pyftpdlib over
# one folder and one user, plain FTP or FTPS that requires TLS, optionally
# refusing active data connections or reading slowly.
import argparse

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

p = argparse.ArgumentParser()
p.add_argument("--port", type=int, default=0, help="0: a free port, printed once the server listens")
p.add_argument("--root", required=True)
p.add_argument("--user", required=True)
p.add_argument("--password", required=True)
p.add_argument("--perm", default="elr")
p.add_argument("--cert", help="certificate and key (PEM): FTPS with TLS required")
p.add_argument("--passive-only", action="store_true", help="refuse PORT and EPRT, as a router would")
p.add_argument("--read-limit", type=int, default=0, help="bytes a second read from a data connection")
a = p.parse_args()

authorizer = DummyAuthorizer()
authorizer.add_user(a.user, a.password, a.root, perm=a.perm)

base = TLS_FTPHandler if a.cert else FTPHandler


class Handler(base):
    pass


if a.cert:
    from OpenSSL import SSL
    # Clients resume the control connection's TLS session on the data
    # connection; the server needs a session context to allow that.
    ctx = SSL.Context(SSL.TLS_METHOD)
    ctx.set_session_id(b"taglund-test")
    ctx.use_certificate_chain_file(a.cert)
    ctx.use_privatekey_file(a.cert)
    Handler.ssl_context = ctx
    Handler.certfile = a.cert

    # A client may start TLS on the data connection before it sends STOR;
    # pyftpdlib would take the early handshake for a closed connection.
    class EarlyTls(TLS_DTPHandler):
        def readable(self):
            if self._ssl_accepting:
                return True
            if not self.receive and not self._initialized:
                return False
            return super().readable()
    Handler.dtp_handler = EarlyTls
    Handler.tls_control_required = True
    Handler.tls_data_required = True
if a.passive_only:
    def refuse(self, line):
        self.respond("500 Active data connections are not allowed here.")
    Handler.ftp_PORT = refuse
    Handler.ftp_EPRT = refuse
if a.read_limit:
    class Slow(ThrottledDTPHandler):
        read_limit = a.read_limit
    Handler.dtp_handler = Slow
Handler.authorizer = authorizer
# Passive data ports from below the range the system hands out for port 0,
# which is where every test picks its servers' ports: a test probing a port
# for its own server can then never reach another test's waiting data port
# and take that upload's data connection.
Handler.passive_ports = range(20000, 30000)
Handler.banner = "Taglund test server ready."

server = FTPServer(("127.0.0.1", a.port), Handler)
# The port the server holds, for the test to connect to: a port picked by
# the test and bound later could be taken by another process in between.
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
