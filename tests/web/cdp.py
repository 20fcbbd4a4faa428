# SPDX-FileCopyrightText: 2026 The Vornak developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium on a page served from a folder, driven through the
DevTools protocol over its websocket: real mouse and key events, screenshots
decoded to pixels. Standard library only."""

import base64
import functools
import http.server
import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import time
import urllib.request
import zlib


class Server:
    """The folder on 127.0.0.1 at a free port, as any static server sends it."""

    def __init__(self, folder):
        handler = functools.partial(Handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {'.html': 'text/html', '.js': 'text/javascript',
                      '.wasm': 'application/wasm', '.txt': 'text/plain', '': 'application/octet-stream'}

    def log_message(self, *args):
        pass


class Socket:
    """A websocket client: enough of RFC 6455 for the DevTools protocol."""

    def __init__(self, url):
        host, _, path = url[len('ws://'):].partition('/')
        name, _, port = host.partition(':')
        self.sock = socket.create_connection((name, int(port)))
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f'GET /{path} HTTP/1.1\r\nHost: {host}\r\nUpgrade: websocket\r\n'
                           f'Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n'
                           'Sec-WebSocket-Version: 13\r\n\r\n').encode())
        reply = b''
        while b'\r\n\r\n' not in reply:
            reply += self.sock.recv(1)
        if b' 101 ' not in reply.split(b'\r\n')[0]:
            raise RuntimeError(reply.decode(errors='replace'))

    def _read(self, n):
        data = b''
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise EOFError('the browser closed its websocket')
            data += chunk
        return data

    def send(self, text):
        payload = text.encode()
        header = bytes([0x81])
        n = len(payload)
        if n < 126:
            header += bytes([0x80 | n])
        elif n < 65536:
            header += bytes([0x80 | 126]) + struct.pack('>H', n)
        else:
            header += bytes([0x80 | 127]) + struct.pack('>Q', n)
        mask = os.urandom(4)
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload)))

    def receive(self):
        message = b''
        while True:
            first, second = self._read(2)
            n = second & 0x7f
            if n == 126:
                n = struct.unpack('>H', self._read(2))[0]
            elif n == 127:
                n = struct.unpack('>Q', self._read(8))[0]
            message += self._read(n)
            if first & 0x80:
                return message.decode()


def decode_png(data):
    """Width, height, channels and the rows of an 8-bit, non-interlaced PNG."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    pos, idat = 8, b''
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6)
            channels = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 0xff
            elif f == 2:
                line[i] = (line[i] + b) & 0xff
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xff
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xff
        rows.append(bytes(line))
        prev = line
    return Image(width, height, channels, rows)


class Image:
    def __init__(self, width, height, channels, rows):
        self.width, self.height, self.channels, self.rows = width, height, channels, rows

    def pixel(self, x, y):
        i = x * self.channels
        return tuple(self.rows[y][i:i + 3])


KEYS = {  # key, code, Windows virtual key
    'Return': ('Enter', 'Enter', 13, '\r'), 'Escape': ('Escape', 'Escape', 27, ''),
    'Tab': ('Tab', 'Tab', 9, ''), 'space': (' ', 'Space', 32, ' '),
}


class Browser:
    """One headless Chromium with one page."""

    def __init__(self, scale=1, width=800, height=600):
        chromium = shutil.which('chromium') or shutil.which('chromium-browser')
        if not chromium:
            raise RuntimeError('chromium is not on PATH (make test-web installs it)')
        self.profile = tempfile.mkdtemp(prefix='vornak-chromium-')
        args = [chromium, '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                f'--user-data-dir={self.profile}', '--remote-debugging-port=0',
                f'--window-size={width},{height}', 'about:blank']
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            args.insert(1, '--no-sandbox')  # Chromium will not start as root without it
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        env=dict(os.environ, HOME=self.profile))
        port_file = os.path.join(self.profile, 'DevToolsActivePort')
        wait_for(lambda: os.path.exists(port_file) and open(port_file).read().count('\n') >= 1, 30,
                 'Chromium to open its DevTools port')
        port = int(open(port_file).read().split('\n')[0])
        targets = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list'))
        page = next(t for t in targets if t['type'] == 'page')
        self.ws = Socket(page['webSocketDebuggerUrl'])
        self.next_id = 0
        self.events = []
        self.call('Runtime.enable')
        self.call('Page.enable')
        self.call('Emulation.setDeviceMetricsOverride', width=width, height=height,
                  deviceScaleFactor=scale, mobile=False)
        self.scale = scale

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({'id': self.next_id, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.ws.receive())
            if message.get('id') == self.next_id:
                if 'error' in message:
                    raise RuntimeError(f'{method}: {message["error"]}')
                return message['result']
            self.events.append(message)

    def exceptions(self):
        """The page's uncaught exceptions so far, as text."""
        self.call('Runtime.evaluate', expression='0')  # takes in the events sent before
        return [e['params']['exceptionDetails'].get('exception', {}).get('description')
                or e['params']['exceptionDetails'].get('text')
                for e in self.events if e.get('method') == 'Runtime.exceptionThrown']

    def evaluate(self, expression):
        result = self.call('Runtime.evaluate', expression=expression, returnByValue=True)
        if 'exceptionDetails' in result:
            raise RuntimeError(result['exceptionDetails'])
        return result['result'].get('value')

    def open(self, url):
        self.events.clear()
        self.call('Page.navigate', url=url)

    def screenshot(self, path=None):
        data = base64.b64decode(self.call('Page.captureScreenshot', format='png')['data'])
        if path:
            with open(path, 'wb') as f:
                f.write(data)
        return decode_png(data)

    def mouse(self, kind, x, y, buttons=0, button='none'):
        self.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button=button, buttons=buttons,
                  clickCount=1 if kind != 'mouseMoved' else 0)

    def click(self, x, y):
        self.mouse('mouseMoved', x, y)
        self.mouse('mousePressed', x, y, 1, 'left')
        self.mouse('mouseReleased', x, y, 0, 'left')

    def drag(self, start, end, steps=12):
        self.mouse('mouseMoved', *start)
        self.mouse('mousePressed', *start, 1, 'left')
        for i in range(1, steps + 1):
            time.sleep(0.02)
            self.mouse('mouseMoved', start[0] + (end[0] - start[0]) * i / steps,
                       start[1] + (end[1] - start[1]) * i / steps, 1, 'left')
        self.mouse('mouseReleased', *end, 0, 'left')

    def key(self, name):
        """A key as xdotool names it: "Return", "alt+n", "a"."""
        *mods, name = name.split('+')
        modifiers = 1 if 'alt' in mods else 0
        if name in KEYS:
            key, code, vk, text = KEYS[name]
        else:
            key, code, vk, text = name, 'Key' + name.upper(), ord(name.upper()), name
        if modifiers:
            self.call('Input.dispatchKeyEvent', type='rawKeyDown', key='Alt', code='AltLeft',
                      windowsVirtualKeyCode=18, modifiers=modifiers)
        self.call('Input.dispatchKeyEvent', type='keyDown' if text and not modifiers else 'rawKeyDown',
                  key=key, code=code, windowsVirtualKeyCode=vk, modifiers=modifiers,
                  **({'text': text} if text and not modifiers else {}))
        self.call('Input.dispatchKeyEvent', type='keyUp', key=key, code=code,
                  windowsVirtualKeyCode=vk, modifiers=modifiers)
        if modifiers:
            self.call('Input.dispatchKeyEvent', type='keyUp', key='Alt', code='AltLeft',
                      windowsVirtualKeyCode=18)

    def type(self, text):
        for c in text:
            self.call('Input.dispatchKeyEvent', type='keyDown', key=c, text=c,
                      code='Key' + c.upper(), windowsVirtualKeyCode=ord(c.upper()),
                      modifiers=8 if c.isupper() else 0)
            self.call('Input.dispatchKeyEvent', type='keyUp', key=c, code='Key' + c.upper(),
                      windowsVirtualKeyCode=ord(c.upper()), modifiers=8 if c.isupper() else 0)
            time.sleep(0.03)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def wait_for(condition, timeout, what):
    """Polls the condition until it holds; fails with what it waited for."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f'timed out waiting for {what}')
        time.sleep(0.05)
