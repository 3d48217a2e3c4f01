#pragma once

// The page's side of the backend (glue.js). Strings the page hands over are
// malloc'ed; the caller frees them (see takeString).

#include <optional>
#include <string>

extern "C" {
void wh_canvas_sync(int* pixels, float* css);
// Top, right, bottom and left safe-area insets in CSS pixels.
void wh_safe_area(float* insets);
void wh_begin_frame(float r, float g, float b);
void wh_clip(float x0, float y0, float x1, float y1);
void wh_fill_screen(float x, float y, float w, float h, float r, float g, float b, float a);
// A picture of width x height pixels (0 x 0: as its file says).
int wh_picture(const char* url, int width, int height);
// Whether the picture can be drawn at width x height device pixels (1; 0 while it
// is on its way, -1 failed); asks for it at that size.
int wh_picture_state(int id, float width, float height);
// Asks for the picture at width x height device pixels, within a task or a few.
void wh_picture_ahead(int id, float width, float height);
void wh_draw_picture(int id, float a, float b, float c, float d, float e, float f, float w, float h,
                     float r, float g, float bl, float al);
void wh_draw_quad(float a, float b, float c, float d, float e, float f, float w, float h, float r,
                  float g, float bl, float al);
// Lines broken as platform::wrapText breaks them (`ellipsis` 1: a word wider
// than `wrap` is cut), standing on the transform's origin by their left end
// (`align` -1), middle (0) or right end (1), and centred on it top to bottom.
void wh_draw_text(const char* text, float a, float b, float c, float d, float e, float f,
                  float size, float wrap, int align, int ellipsis, float r, float g, float bl,
                  float al);
// Where the draws that follow land: 0 the canvas; 1 the steady layer, the
// canvas's size; 2 a small layer over the canvas's pixels x0, y0 to x1, y1,
// begun as the steady layer there and shown until the canvas is drawn on
// again. 2 returns 0 while that layer cannot show yet: the frame is then drawn
// again with 3, on the canvas over the same rectangle, begun as the steady layer.
int wh_target(int which, float x0, float y0, float x1, float y1);
// Copies the steady layer onto the whole canvas.
void wh_show_steady();
// Makes the steady layer and draws on it once (its first drawing takes long).
void wh_ready_steady();
// Measures a text in the game's font, which the first measure finds and loads.
void wh_ready_text();
// Measuring (1): draws only measure what they would cover, within their clip.
// Off (0): writes that box's x0, y0, x1, y1 and returns whether anything was in it.
int wh_measure(int on, float* box);
int wh_audio_play(const char* url, float volume, int loop);
void wh_audio_stop(int voice);
void wh_audio_volume(int voice, float volume);
int wh_audio_playing(int voice);
void wh_audio_pause(int paused);
// Fetches a file of the site (url relative to the page) into the page's file system.
int wh_fetch_file(const char* url, const char* path);
int wh_fetch_state(int id);  // 1 written, 0 loading, -1 failed
void wh_log(int level, const char* message);
void wh_vibrate(int ms);
// Sets the text of the page's live region, for a screen reader to read out.
void wh_announce(const char* text);
char* wh_store_load();
int wh_store_keep(const char* text);
char* wh_store_set_aside();
char* wh_query_param(const char* name);
char* wh_user_agent();
double wh_screen_short_side();
int wh_max_touch_points();
void wh_page_start();
void wh_page_interactive();
}

namespace web {

// A string from the page, freed; nothing when the page had none.
std::optional<std::string> takeString(char* text);

}  // namespace web
