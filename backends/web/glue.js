// The page's side of the web backend: the canvas it draws on, Web Audio for
// clips and music, the page's storage, the console and the page's address.
// The C++ side calls these; nothing here knows the game.

mergeInto(LibraryManager.library, {
    $WH: {
        canvas: null,
        ctx: null,
        clipped: false,
        frame: 0,
        pictures: null,  // id - 1 -> {url, img, state: 0 loading, 1 ready, -1 failed}
        pictureIds: null,  // url -> id
        tinted: null,  // key -> {canvas, used}
        audio: null,
        buffers: null,  // url -> {buffer, state, waiting: [voice], window}
        soundSuffix: null,  // what the sounds are fetched as: '.ogg' or the site's other type
        fetches: null,  // id - 1 -> state: 0 loading, 1 written, -1 failed
        voices: null,  // id -> voice
        nextVoice: 1,
        unlocked: false,
        storeKey: 'whisker-hunt/store.json',
        saying: [],  // texts waiting for the live region, one per frame
        sayingPumped: false,

        init: function() {
            if (WH.canvas) return;
            WH.canvas = Module['canvas'] || document.getElementById('canvas');
            WH.ctx = WH.canvas.getContext('2d', {alpha: false});
            WH.pictures = [];
            WH.pictureIds = {};
            WH.tinted = {};
            WH.buffers = {};
            WH.voices = {};
            WH.fetches = [];
        },

        // The build puts a picture beside the page in the type it chose, under the same name.
        pictureUrl: function(url) {
            var site = window.WH_SITE;
            return site && site.pictures ? url.replace(/\.png$/, site.pictures) : url;
        },

        // Ogg Vorbis where the browser plays it, else the site's other type if it plays that.
        soundUrl: function(url) {
            if (WH.soundSuffix === null) {
                WH.soundSuffix = '.ogg';
                var site = window.WH_SITE;
                var probe = document.createElement('audio');
                var can = function(type) { return probe.canPlayType ? probe.canPlayType(type) : ''; };
                if (site && site.sounds && can('audio/ogg; codecs="vorbis"') === '' &&
                    can('audio/mp4; codecs="mp4a.40.2"') !== '') {
                    WH.soundSuffix = site.sounds;
                }
            }
            return url.replace(/\.ogg$/, WH.soundSuffix);
        },

        // Browsers keep sound off until the player first touches the page.
        audioInit: function() {
            if (WH.audio) return WH.audio;
            var Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) return null;
            WH.audio = new Context();
            var unlock = function() {
                if (WH.audio.state !== 'running') {
                    WH.audio.resume().then(WH.audioUnlocked, function() {});
                } else {
                    WH.audioUnlocked();
                }
            };
            ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function(type) {
                document.addEventListener(type, unlock, true);
            });
            return WH.audio;
        },

        audioUnlocked: function() {
            if (WH.unlocked || !WH.audio || WH.audio.state !== 'running') return;
            WH.unlocked = true;
            for (var id in WH.voices) WH.startVoice(WH.voices[id]);
        },

        loadBuffer: function(url, voice) {
            var entry = WH.buffers[url];
            if (!entry) {
                var file = WH.soundUrl(url);
                var loops = window.WH_SITE && window.WH_SITE.loops;
                entry = WH.buffers[url] = {buffer: null, state: 0, waiting: [], window: null};
                if (file !== url && loops) entry.window = loops[file.replace(/^assets\//, '')] || null;
                fetch(file)
                    .then(function(r) {
                        if (!r.ok) throw new Error('HTTP ' + r.status);
                        return r.arrayBuffer();
                    })
                    .then(function(bytes) {
                        return new Promise(function(ok, fail) {
                            WH.audio.decodeAudioData(bytes, ok, fail);
                        });
                    })
                    .then(function(buffer) {
                        entry.buffer = buffer;
                        entry.state = 1;
                        entry.waiting.forEach(WH.startVoice);
                        entry.waiting = [];
                    }, function(e) {
                        entry.state = -1;
                        console.error('cannot play the sound ' + file + ': ' + e);
                        entry.waiting.forEach(function(v) { v.ended = true; });
                        entry.waiting = [];
                    });
            }
            if (entry.state === 0) entry.waiting.push(voice);
            return entry;
        },

        startVoice: function(v) {
            var entry = WH.buffers[v.url];
            if (v.stopped || v.source || !entry || entry.state !== 1) return;
            if (WH.audio.state !== 'running') {
                // A one-shot that cannot sound now would only sound late.
                if (!v.loop) v.ended = true;
                return;
            }
            var source = WH.audio.createBufferSource();
            source.buffer = entry.buffer;
            source.loop = v.loop;
            source.connect(v.gain);
            source.onended = function() {
                v.ended = true;
                delete WH.voices[v.id];
            };
            // A loop with a window: the file has some of the loop before and after
            // it, where the encoder's own delay and padding fall.
            var w = entry.window;
            if (w && v.loop) {
                source.loopStart = w[0];
                source.loopEnd = w[0] + w[1];
                source.start(0, w[0]);
            } else if (w) {
                source.start(0, w[0], w[1]);
            } else {
                source.start();
            }
            v.source = source;
        },

        // A picture scaled to the size it is drawn at, multiplied by a colour.
        tintedPicture: function(p, r, g, b, w, h) {
            var img = p.img;
            var tw = Math.max(1, Math.min(img.naturalWidth, Math.ceil(w / 8) * 8));
            var th = Math.max(1, Math.min(img.naturalHeight, Math.ceil(h / 8) * 8));
            var key = p.url + '|' + r.toFixed(3) + ',' + g.toFixed(3) + ',' + b.toFixed(3) + '|' +
                tw + 'x' + th;
            var t = WH.tinted[key];
            if (!t) {
                var c = document.createElement('canvas');
                c.width = tw;
                c.height = th;
                var x = c.getContext('2d');
                x.drawImage(img, 0, 0, tw, th);
                x.globalCompositeOperation = 'multiply';
                x.fillStyle = 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
                    Math.round(b * 255) + ')';
                x.fillRect(0, 0, tw, th);
                x.globalCompositeOperation = 'destination-in';
                x.drawImage(img, 0, 0, tw, th);
                t = WH.tinted[key] = {canvas: c, used: 0};
            }
            t.used = WH.frame;
            return t.canvas;
        },

        rgba: function(r, g, b, a) {
            return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
                Math.round(b * 255) + ',' + a + ')';
        },

        newString: function(text) {
            return text === null || text === undefined ? 0 : allocateUTF8(String(text));
        },
    },

    wh_canvas_sync__deps: ['$WH'],
    wh_canvas_sync: function(pixels, css) {
        WH.init();
        var c = WH.canvas;
        // Past twice the CSS pixels a phone's screen shows no more detail, and
        // filling three times as many pixels costs frames where drawing is slow.
        var ratio = Math.min(window.devicePixelRatio || 1, 2);
        var cw = c.clientWidth || window.innerWidth;
        var ch = c.clientHeight || window.innerHeight;
        var w = Math.max(1, Math.round(cw * ratio));
        var h = Math.max(1, Math.round(ch * ratio));
        if (c.width !== w) c.width = w;
        if (c.height !== h) c.height = h;
        HEAP32[pixels >> 2] = w;
        HEAP32[(pixels >> 2) + 1] = h;
        HEAPF32[css >> 2] = cw;
        HEAPF32[(css >> 2) + 1] = ch;
    },

    // The edges a notch, an island or a home indicator keep, in CSS pixels,
    // as the page's CSS tells them (the page asks for viewport-fit=cover).
    wh_safe_area__deps: ['$WH'],
    wh_safe_area: function(insets) {
        if (!WH.safeProbe) {
            var p = document.createElement('div');
            p.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
                'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
                'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
            document.body.appendChild(p);
            WH.safeProbe = p;
        }
        var st = getComputedStyle(WH.safeProbe);
        var sides = ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'];
        for (var i = 0; i < 4; i++) HEAPF32[(insets >> 2) + i] = parseFloat(st[sides[i]]) || 0;
    },

    wh_begin_frame__deps: ['$WH'],
    wh_begin_frame: function(r, g, b) {
        WH.init();
        var ctx = WH.ctx;
        if (WH.clipped) {
            ctx.restore();
            WH.clipped = false;
        }
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
        ctx.fillStyle = WH.rgba(r, g, b, 1);
        ctx.fillRect(0, 0, WH.canvas.width, WH.canvas.height);
        ctx.imageSmoothingEnabled = true;
        ctx.imageSmoothingQuality = 'high';
        if (++WH.frame % 120 === 0) {
            for (var key in WH.tinted) {
                if (WH.tinted[key].used < WH.frame - 300) delete WH.tinted[key];
            }
        }
    },

    wh_clip__deps: ['$WH'],
    wh_clip: function(x0, y0, x1, y1) {
        var ctx = WH.ctx;
        if (WH.clipped) ctx.restore();
        ctx.save();
        WH.clipped = true;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.beginPath();
        ctx.rect(x0, y0, x1 - x0, y1 - y0);
        ctx.clip();
    },

    wh_fill_screen__deps: ['$WH'],
    wh_fill_screen: function(x, y, w, h, r, g, b, a) {
        var ctx = WH.ctx;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
        ctx.fillStyle = WH.rgba(r, g, b, a);
        ctx.fillRect(x, y, w, h);
    },

    wh_picture__deps: ['$WH'],
    wh_picture: function(urlPtr) {
        WH.init();
        var url = UTF8ToString(urlPtr);
        var id = WH.pictureIds[url];
        if (id) return id;
        var p = {url: url, img: new Image(), state: 0};
        WH.pictures.push(p);
        id = WH.pictureIds[url] = WH.pictures.length;
        p.img.decoding = 'async';
        p.img.onload = function() {
            // The game's bound on pictures (see Resources.h), checked on the size the browser
            // read from the file's header before it decodes a pixel.
            var w = p.img.naturalWidth, h = p.img.naturalHeight;
            if (w > 8192 || h > 8192 || w * h > 4096 * 4096) {
                p.state = -1;
                console.warn('the picture ' + p.img.src + ' is ' + w + ' x ' + h +
                             ' pixels, more than the game loads; it draws as nothing');
                p.img.onerror = null;
                p.img.src = '';  // lets go of the file, never drawn
                return;
            }
            // Decoded off the frame where the browser can, so the first draw does not wait.
            var done = function() { p.state = 1; };
            if (p.img.decode) p.img.decode().then(done, done); else done();
        };
        p.img.onerror = function() {
            p.state = -1;
            console.error('cannot load the picture ' + p.img.src);
        };
        p.img.src = WH.pictureUrl(url);
        return id;
    },

    wh_picture_state__deps: ['$WH'],
    wh_picture_state: function(id) {
        var p = WH.pictures[id - 1];
        return p ? p.state : -1;
    },

    wh_draw_picture__deps: ['$WH'],
    wh_draw_picture: function(id, a, b, c, d, e, f, w, h, r, g, bl, al) {
        var p = WH.pictures[id - 1];
        if (!p || p.state !== 1) return;
        var ctx = WH.ctx;
        ctx.setTransform(a, b, c, d, e, f);
        ctx.globalAlpha = al;
        if (r > 0.998 && g > 0.998 && bl > 0.998) {
            ctx.drawImage(p.img, 0, 0, w, h);
        } else {
            var px = Math.hypot(a, b) * w;
            var py = Math.hypot(c, d) * h;
            ctx.drawImage(WH.tintedPicture(p, r, g, bl, px, py), 0, 0, w, h);
        }
    },

    wh_draw_quad__deps: ['$WH'],
    wh_draw_quad: function(a, b, c, d, e, f, w, h, r, g, bl, al) {
        var ctx = WH.ctx;
        ctx.setTransform(a, b, c, d, e, f);
        ctx.globalAlpha = 1;
        ctx.fillStyle = WH.rgba(r, g, bl, al);
        ctx.fillRect(0, 0, w, h);
    },

    // Text centred on the transform's origin, wrapped at `wrap` units (0: no wrapping).
    wh_draw_text__deps: ['$WH'],
    wh_draw_text: function(textPtr, a, b, c, d, e, f, size, wrap, r, g, bl, al) {
        var ctx = WH.ctx;
        ctx.setTransform(a, b, c, d, e, f);
        ctx.globalAlpha = 1;
        ctx.font = 'bold ' + size + 'px "DejaVu Sans", Verdana, "Helvetica Neue", Arial, sans-serif';
        ctx.textAlign = 'center';
        ctx.textBaseline = 'middle';
        ctx.fillStyle = WH.rgba(r, g, bl, al);
        var lines = [];
        UTF8ToString(textPtr).split('\n').forEach(function(paragraph) {
            var words = paragraph.split(' ');
            var line = '';
            words.forEach(function(word) {
                var next = line ? line + ' ' + word : word;
                if (wrap > 0 && line && ctx.measureText(next).width > wrap) {
                    lines.push(line);
                    line = word;
                } else {
                    line = next;
                }
            });
            lines.push(line);
        });
        var step = size * 1.17;
        var top = -(lines.length - 1) * step / 2;
        for (var i = 0; i < lines.length; ++i) ctx.fillText(lines[i], 0, top + i * step);
    },

    wh_audio_play__deps: ['$WH'],
    wh_audio_play: function(urlPtr, volume, loop) {
        WH.init();
        var audio = WH.audioInit();
        if (!audio) return 0;
        var v = {
            id: WH.nextVoice++,
            url: UTF8ToString(urlPtr),
            loop: !!loop,
            gain: audio.createGain(),
            source: null,
            stopped: false,
            ended: false,
        };
        v.gain.gain.value = volume;
        v.gain.connect(audio.destination);
        WH.voices[v.id] = v;
        var entry = WH.loadBuffer(v.url, v);
        if (entry.state === 1) WH.startVoice(v);
        if (entry.state === -1) v.ended = true;
        return v.id;
    },

    wh_audio_stop__deps: ['$WH'],
    wh_audio_stop: function(id) {
        var v = WH.voices[id];
        if (!v) return;
        v.stopped = true;
        if (v.source) {
            v.source.onended = null;
            try { v.source.stop(); } catch { /* never started */ }
        }
        v.gain.disconnect();
        delete WH.voices[id];
    },

    wh_audio_volume__deps: ['$WH'],
    wh_audio_volume: function(id, volume) {
        var v = WH.voices[id];
        if (v) v.gain.gain.value = volume;
    },

    // A voice waiting for its sound, or for the player's first touch, counts as playing.
    wh_audio_playing__deps: ['$WH'],
    wh_audio_playing: function(id) {
        var v = WH.voices[id];
        return v && !v.stopped && !v.ended ? 1 : 0;
    },

    wh_audio_pause__deps: ['$WH'],
    wh_audio_pause: function(paused) {
        if (!WH.audio) return;
        if (paused) WH.audio.suspend();
        else if (WH.unlocked) WH.audio.resume();
    },

    // Fetches a file of the site into the page's file system, where the game reads it.
    wh_fetch_file__deps: ['$WH', '$FS'],
    wh_fetch_file: function(urlPtr, pathPtr) {
        WH.init();
        var url = UTF8ToString(urlPtr);
        var path = UTF8ToString(pathPtr);
        var id = WH.fetches.push(0);
        fetch(url)
            .then(function(r) {
                if (!r.ok) throw new Error('HTTP ' + r.status);
                return r.arrayBuffer();
            })
            .then(function(bytes) {
                FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
                FS.writeFile(path, new Uint8Array(bytes));
                WH.fetches[id - 1] = 1;
            })
            .catch(function(e) {
                WH.fetches[id - 1] = -1;
                console.error('cannot fetch ' + url + ': ' + e);
            });
        return id;
    },

    wh_fetch_state__deps: ['$WH'],
    wh_fetch_state: function(id) {
        var state = WH.fetches[id - 1];
        return state === undefined ? -1 : state;
    },

    wh_log: function(level, message) {
        var text = UTF8ToString(message);
        if (level === 2) console.error(text);
        else if (level === 1) console.warn(text);
        else console.info(text);
    },

    wh_vibrate: function(ms) {
        if (navigator.vibrate) navigator.vibrate(ms);
    },

    // The live region reads a text out when it changes, and a second change in
    // one task replaces the first unread ("Found 4 of 4" and "Stage clear" can
    // come in one frame). Texts therefore wait in a queue and go out one per
    // animation frame; one said twice in a row is emptied for a frame first.
    wh_announce__deps: ['$WH'],
    wh_announce: function(text) {
        var region = document.getElementById('announce');
        if (!region) return;
        WH.saying.push(UTF8ToString(text));
        if (WH.sayingPumped) return;
        WH.sayingPumped = true;
        var pump = function() {
            if (WH.saying.length === 0) {
                WH.sayingPumped = false;
                return;
            }
            if (region.textContent === WH.saying[0]) region.textContent = '';
            else region.textContent = WH.saying.shift();
            requestAnimationFrame(pump);
        };
        pump();
    },

    wh_store_load__deps: ['$WH'],
    wh_store_load: function() {
        try {
            return WH.newString(window.localStorage.getItem(WH.storeKey));
        } catch {
            return 0;
        }
    },

    wh_store_keep__deps: ['$WH'],
    wh_store_keep: function(text) {
        try {
            window.localStorage.setItem(WH.storeKey, UTF8ToString(text));
            return 1;
        } catch {
            return 0;
        }
    },

    // The stored text could not be read: keep it under a name of its own.
    wh_store_set_aside__deps: ['$WH'],
    wh_store_set_aside: function() {
        try {
            var text = window.localStorage.getItem(WH.storeKey);
            if (text === null) return WH.newString('');
            var key = WH.storeKey + '.unreadable-' + new Date().toISOString();
            window.localStorage.setItem(key, text);
            window.localStorage.removeItem(WH.storeKey);
            return WH.newString(key);
        } catch {
            return 0;
        }
    },

    wh_query_param__deps: ['$WH'],
    wh_query_param: function(name) {
        var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
        return WH.newString(value);
    },

    wh_user_agent__deps: ['$WH'],
    wh_user_agent: function() {
        return WH.newString(navigator.userAgent || '');
    },

    wh_screen_short_side: function() {
        return Math.min(screen.width || 0, screen.height || 0);
    },

    wh_max_touch_points: function() {
        return navigator.maxTouchPoints || 0;
    },

    // The page's handle on the game, for tools and tests: its layout, its
    // device, and what it is sounding.
    wh_page_start__deps: ['$WH'],
    wh_page_start: function() {
        WH.init();
        // Made now, so that the player's first touch, wherever it lands, can let it sound.
        WH.audioInit();
        window.whiskerHunt = {
            ready: false,
            interactiveAt: null,
            layout: function() { return UTF8ToString(Module['_wh_layout']()); },
            soundFiles: function() { return WH.soundUrl('.ogg'); },
            device: function() { return JSON.parse(UTF8ToString(Module['_wh_device']())); },
            audio: function() {
                var sounding = 0, music = 0;
                for (var id in WH.voices) {
                    var v = WH.voices[id];
                    if (v.source && !v.ended) {
                        ++sounding;
                        if (v.loop) ++music;
                    }
                }
                return {state: WH.audio ? WH.audio.state : 'none', sounding: sounding, music: music,
                        files: WH.soundSuffix};
            },
        };
        document.addEventListener('visibilitychange', function() {
            Module['_wh_page_visible'](document.visibilityState === 'visible' ? 1 : 0);
        });
        window.addEventListener('pagehide', function() { Module['_wh_page_visible'](0); });
        window.addEventListener('pageshow', function() { Module['_wh_page_visible'](1); });
    },

    wh_page_interactive: function() {
        window.whiskerHunt.ready = true;
        window.whiskerHunt.interactiveAt = performance.now();
        var cover = document.getElementById('loading');
        if (cover) cover.remove();
        window.dispatchEvent(new Event('whisker-hunt-interactive'));
    },
});
