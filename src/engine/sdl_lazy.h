/*
 * Builds one callable object for each listed SDL function and then renames the function to that
 * object, so engine code keeps the usual SDL spelling. The first call through an object gives its
 * library and name to resolve, which opens the library by way of load and returns the address or
 * ends the process. The object keeps the address, and later calls go straight to it. The order of
 * the parts matters: the SDL headers supply the real declarations, the list makes typed objects
 * from them, and only then do the macros hide the real names.
 */
#pragma once
// SDL2 and its image, font and sound libraries, loaded when first used
// rather than when the program starts. The headless runner, which draws only
// when a script asks for a screenshot and never plays a sound, then starts
// without loading them at all (they and what they pull in are some 80
// shared libraries, most of the runner's start-up time), and the window
// loads the mixer only after its first frame is on the screen.
//
// Every source file of the engine is compiled with this header included
// first (see CMakeLists.txt). It includes the libraries' headers and then
// names each function the engine calls as a macro for a caller that finds
// the function the first time it is called. The libraries are opened with
// RTLD_GLOBAL and the functions looked up as the dynamic linker would look
// up a linked one, so a library preloaded in front of SDL (a profiler, a
// frame probe) still sees every call.
//
// A function missing from the list below is a link error, not a silent
// fault: the engine does not link the libraries. The browser build links
// them statically and does not use this header.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <atomic>

namespace kk::engine::sdl {

// The order is fixed: load in sdl_lazy.cpp casts the value to an index into its table of four
// libraries, and entry 0 must be SDL because the other three need it open first. A new library
// needs an enumerator here and a table row at the same position.
enum class Library { Sdl, Image, Ttf, Mixer };

// Opens `library` if it is not open yet; false (with the reason on standard
// error, once) if it cannot be opened.
bool load(Library library);
// The address of `name` once `library` is open. A function the program
// needs and cannot have ends the program with a message: the window or the
// picture cannot go on without it.
void* resolve(Library library, const char* name);

// Left undefined on purpose of the type system: only the specialization below can be instantiated,
// so an F that is not a plain function type stops the build.
template <Library L, class F>
struct Lazy;

// Takes a function type apart into its result R and parameters A, so a call is checked against the
// signature in the SDL header. For SDL_Delay, R is void and A is one Uint32. A C function with a
// trailing "..." does not match R(A...), so printf-like functions such as SDL_Log cannot be added
// to the list in this way.
template <Library L, class R, class... A>
struct Lazy<L, R(A...)> {
  // The exact exported symbol, used for the lookup and in the message when it fails. It points to
  // a string literal, so nothing has to free it.
  const char* name;
  // Null until the first call has found the function. It is mutable because the objects are
  // declared const and operator() is const, yet the address must be remembered. It is atomic
  // because several threads may call the same function for the first time.
  mutable std::atomic<R (*)(A...)> fn{nullptr};
  // Takes the arguments by the parameter types of the C function, so the usual conversions happen
  // at this call. Default arguments and overloads play no part, as C functions have neither.
  R operator()(A... args) const {
    // The acquire pairs with the release store below: a thread that sees the address also sees the
    // work done before it was stored. Once the pointer is set, a call costs this load and one
    // indirect call, with no lock.
    R (*f)(A...) = fn.load(std::memory_order_acquire);
    // Two threads can both find null here. Each then does its own lookup and stores the result,
    // which is harmless because the same name is looked up; the opening of the library itself is
    // guarded by the mutex in load.
    if (!f) {
      // No null check follows because resolve does not return without an address: it prints a
      // message and exits with status 70. The cast from void* to a function pointer is what dlsym
      // requires on POSIX systems.
      f = reinterpret_cast<R (*)(A...)>(resolve(L, name));
      fn.store(f, std::memory_order_release);
    }
    // Valid for functions returning void as well, since C++ allows returning a void expression
    // from a void function.
    return f(args...);
  }
};

// The functions the engine calls: (library, name).
#define KK_SDL_FUNCTIONS(X)                                                                                 \
  X(Sdl, SDL_AllocFormat)                                                                                   \
  X(Sdl, SDL_CreateRGBSurfaceWithFormat)                                                                    \
  X(Sdl, SDL_CreateRenderer)                                                                                \
  X(Sdl, SDL_CreateSoftwareRenderer)                                                                        \
  X(Sdl, SDL_CreateTexture)                                                                                 \
  X(Sdl, SDL_CreateTextureFromSurface)                                                                      \
  X(Sdl, SDL_CreateWindow)                                                                                  \
  X(Sdl, SDL_Delay)                                                                                         \
  X(Sdl, SDL_ConvertSurfaceFormat)                                                                          \
  X(Sdl, SDL_DestroyRenderer)                                                                               \
  X(Sdl, SDL_DestroyTexture)                                                                                \
  X(Sdl, SDL_DestroyWindow)                                                                                 \
  X(Sdl, SDL_FillRect)                                                                                      \
  X(Sdl, SDL_FreeFormat)                                                                                    \
  X(Sdl, SDL_FreeSurface)                                                                                   \
  X(Sdl, SDL_GL_SetAttribute)                                                                               \
  X(Sdl, SDL_GetCurrentDisplayMode)                                                                         \
  X(Sdl, SDL_GetCurrentVideoDriver)                                                                         \
  X(Sdl, SDL_GetError)                                                                                      \
  X(Sdl, SDL_GetPerformanceCounter)                                                                         \
  X(Sdl, SDL_GetPerformanceFrequency)                                                                       \
  X(Sdl, SDL_GetPrefPath)                                                                                   \
  X(Sdl, SDL_GetPreferredLocales)                                                                           \
  X(Sdl, SDL_GetRendererInfo)                                                                               \
  X(Sdl, SDL_GetRendererOutputSize)                                                                         \
  X(Sdl, SDL_GetTicks64)                                                                                    \
  X(Sdl, SDL_GetWindowDisplayIndex)                                                                         \
  X(Sdl, SDL_GetWindowSize)                                                                                 \
  X(Sdl, SDL_HasColorKey)                                                                                   \
  X(Sdl, SDL_InitSubSystem)                                                                                 \
  X(Sdl, SDL_LockTexture)                                                                                   \
  X(Sdl, SDL_OpenURL)                                                                                       \
  X(Sdl, SDL_PollEvent)                                                                                     \
  X(Sdl, SDL_QueryTexture)                                                                                  \
  X(Sdl, SDL_QuitSubSystem)                                                                                 \
  X(Sdl, SDL_RWFromConstMem)                                                                                \
  X(Sdl, SDL_RWFromFile)                                                                                    \
  X(Sdl, SDL_RWFromMem)                                                                                     \
  X(Sdl, SDL_RenderClear)                                                                                   \
  X(Sdl, SDL_RenderCopy)                                                                                    \
  X(Sdl, SDL_RenderCopyEx)                                                                                  \
  X(Sdl, SDL_RenderCopyExF)                                                                                 \
  X(Sdl, SDL_RenderCopyF)                                                                                   \
  X(Sdl, SDL_RenderDrawLinesF)                                                                              \
  X(Sdl, SDL_RenderDrawRectF)                                                                               \
  X(Sdl, SDL_RenderDrawRectsF)                                                                              \
  X(Sdl, SDL_RenderFillRectF)                                                                               \
  X(Sdl, SDL_RenderFillRectsF)                                                                              \
  X(Sdl, SDL_RenderGeometry)                                                                                \
  X(Sdl, SDL_RenderGetLogicalSize)                                                                          \
  X(Sdl, SDL_RenderPresent)                                                                                 \
  X(Sdl, SDL_RenderReadPixels)                                                                              \
  X(Sdl, SDL_RenderSetClipRect)                                                                             \
  X(Sdl, SDL_RenderSetLogicalSize)                                                                          \
  X(Sdl, SDL_SetHint)                                                                                       \
  X(Sdl, SDL_SetRenderDrawBlendMode)                                                                        \
  X(Sdl, SDL_SetRenderDrawColor)                                                                            \
  X(Sdl, SDL_SetRenderTarget)                                                                               \
  X(Sdl, SDL_SetTextureAlphaMod)                                                                            \
  X(Sdl, SDL_SetTextureBlendMode)                                                                           \
  X(Sdl, SDL_SetTextureColorMod)                                                                            \
  X(Sdl, SDL_SetWindowFullscreen)                                                                           \
  X(Sdl, SDL_UnlockTexture)                                                                                 \
  X(Sdl, SDL_UpdateTexture)                                                                                 \
  X(Sdl, SDL_UpperBlit)                                                                                     \
  X(Sdl, SDL_WaitEventTimeout)                                                                              \
  X(Sdl, SDL_free)                                                                                          \
  X(Sdl, SDL_GetWindowPixelFormat)                                                                          \
  X(Sdl, SDL_RenderGetScale)                                                                                \
  X(Sdl, SDL_RenderGetViewport)                                                                             \
  X(Sdl, SDL_RenderGetWindow)                                                                               \
  X(Sdl, SDL_RenderSetScale)                                                                                \
  X(Sdl, SDL_RenderSetViewport)                                                                             \
  X(Sdl, SDL_RenderTargetSupported)                                                                         \
  X(Sdl, SDL_SetTextureScaleMode)                                                                           \
  X(Image, IMG_Init)                                                                                        \
  X(Image, IMG_Load)                                                                                        \
  X(Image, IMG_LoadTexture)                                                                                 \
  X(Image, IMG_SavePNG)                                                                                     \
  X(Ttf, TTF_CloseFont)                                                                                     \
  X(Ttf, TTF_FontAscent)                                                                                    \
  X(Ttf, TTF_FontHeight)                                                                                    \
  X(Ttf, TTF_FontLineSkip)                                                                                  \
  X(Ttf, TTF_GlyphIsProvided32)                                                                             \
  X(Ttf, TTF_GlyphMetrics32)                                                                                \
  X(Ttf, TTF_Init)                                                                                          \
  X(Ttf, TTF_OpenFont)                                                                                      \
  X(Ttf, TTF_OpenFontIndex)                                                                                 \
  X(Ttf, TTF_OpenFontIndexRW)                                                                               \
  X(Ttf, TTF_OpenFontRW)                                                                                    \
  X(Ttf, TTF_RenderGlyph32_Blended)                                                                         \
  X(Ttf, TTF_RenderUTF8_Blended)                                                                            \
  X(Ttf, TTF_RenderUTF8_Blended_Wrapped)                                                                    \
  X(Ttf, TTF_SetFontSize)                                                                                   \
  X(Ttf, TTF_SizeUTF8)                                                                                      \
  X(Ttf, TTF_WasInit)                                                                                       \
  X(Mixer, Mix_AllocateChannels)                                                                            \
  X(Mixer, Mix_CloseAudio)                                                                                  \
  X(Mixer, Mix_FadeInMusic)                                                                                 \
  X(Mixer, Mix_FadeOutMusic)                                                                                \
  X(Mixer, Mix_FreeChunk)                                                                                   \
  X(Mixer, Mix_FreeMusic)                                                                                   \
  X(Mixer, Mix_HaltChannel)                                                                                 \
  X(Mixer, Mix_HaltMusic)                                                                                   \
  X(Mixer, Mix_Init)                                                                                        \
  X(Mixer, Mix_LoadMUS)                                                                                     \
  X(Mixer, Mix_LoadWAV)                                                                                     \
  X(Mixer, Mix_LoadWAV_RW)                                                                                  \
  X(Mixer, Mix_OpenAudio)                                                                                   \
  X(Mixer, Mix_Pause)                                                                                       \
  X(Mixer, Mix_PauseMusic)                                                                                  \
  X(Mixer, Mix_PlayChannel)                                                                                 \
  X(Mixer, Mix_PlayChannelTimed)                                                                            \
  X(Mixer, Mix_PlayingMusic)                                                                                \
  X(Mixer, Mix_Quit)                                                                                        \
  X(Mixer, Mix_Resume)                                                                                      \
  X(Mixer, Mix_ResumeMusic)                                                                                 \
  X(Mixer, Mix_Volume)                                                                                      \
  X(Mixer, Mix_VolumeMusic)

// Makes the object for one list entry. X(Sdl, SDL_Delay) becomes an inline const
// Lazy<Library::Sdl, decltype(::SDL_Delay)> named SDL_Delay_lazy, holding the string "SDL_Delay".
// decltype only reads the declaration and makes no reference that the linker would have to
// satisfy. Being inline, the object is shared by all source files, so an address found in one
// serves the others.
#define KK_SDL_LAZY(library, name) inline const Lazy<Library::library, decltype(::name)> name##_lazy{#name};
// Must stand before the defines below: with those in force, ::SDL_Delay would be rewritten and no
// longer name the SDL declaration. The library in each entry decides what gets opened, while the
// lookup itself searches all loaded libraries. A font function listed under Sdl would therefore be
// found only if the font library happened to be open already.
KK_SDL_FUNCTIONS(KK_SDL_LAZY)
#undef KK_SDL_LAZY

}  // namespace kk::engine::sdl


// Each call of the engine goes through its lazy caller.
#define SDL_AllocFormat ::kk::engine::sdl::SDL_AllocFormat_lazy
// These macros take no parameters, so they replace the bare name wherever it appears, not just in
// calls. Engine code has to write the name unqualified: ::SDL_CreateTexture would expand to two
// scope operators in a row and fail to compile. A define without its list entry fails to compile
// where it is used, because the _lazy object does not exist.
#define SDL_CreateRGBSurfaceWithFormat ::kk::engine::sdl::SDL_CreateRGBSurfaceWithFormat_lazy
#define SDL_CreateRenderer ::kk::engine::sdl::SDL_CreateRenderer_lazy
#define SDL_CreateSoftwareRenderer ::kk::engine::sdl::SDL_CreateSoftwareRenderer_lazy
#define SDL_CreateTexture ::kk::engine::sdl::SDL_CreateTexture_lazy
#define SDL_CreateTextureFromSurface ::kk::engine::sdl::SDL_CreateTextureFromSurface_lazy
#define SDL_CreateWindow ::kk::engine::sdl::SDL_CreateWindow_lazy
// Traced once: SDL_Delay(16) becomes SDL_Delay_lazy(16). The first time, fn is null, so
// resolve(Library::Sdl, "SDL_Delay") runs and its result is stored; the second time, the stored
// pointer is called directly.
#define SDL_Delay ::kk::engine::sdl::SDL_Delay_lazy
#define SDL_ConvertSurfaceFormat ::kk::engine::sdl::SDL_ConvertSurfaceFormat_lazy
// The name now stands for an object, not a function. Code that needs a function pointer, for
// example a smart pointer's deleter of pointer type, cannot pass SDL_DestroyRenderer and needs a
// small function or lambda that makes the call.
#define SDL_DestroyRenderer ::kk::engine::sdl::SDL_DestroyRenderer_lazy
#define SDL_DestroyTexture ::kk::engine::sdl::SDL_DestroyTexture_lazy
#define SDL_DestroyWindow ::kk::engine::sdl::SDL_DestroyWindow_lazy
#define SDL_FillRect ::kk::engine::sdl::SDL_FillRect_lazy
#define SDL_FreeFormat ::kk::engine::sdl::SDL_FreeFormat_lazy
#define SDL_FreeSurface ::kk::engine::sdl::SDL_FreeSurface_lazy
#define SDL_GL_SetAttribute ::kk::engine::sdl::SDL_GL_SetAttribute_lazy
#define SDL_GetCurrentDisplayMode ::kk::engine::sdl::SDL_GetCurrentDisplayMode_lazy
#define SDL_GetCurrentVideoDriver ::kk::engine::sdl::SDL_GetCurrentVideoDriver_lazy
// Reports errors of SDL calls only. When a library cannot be opened, the reason comes from dlerror
// and is printed by load, so it is not found here.
#define SDL_GetError ::kk::engine::sdl::SDL_GetError_lazy
#define SDL_GetPerformanceCounter ::kk::engine::sdl::SDL_GetPerformanceCounter_lazy
#define SDL_GetPerformanceFrequency ::kk::engine::sdl::SDL_GetPerformanceFrequency_lazy
// The string it returns belongs to the caller and is released with SDL_free, which is why that
// function is in the list as well. The same holds for the array from SDL_GetPreferredLocales.
#define SDL_GetPrefPath ::kk::engine::sdl::SDL_GetPrefPath_lazy
#define SDL_GetPreferredLocales ::kk::engine::sdl::SDL_GetPreferredLocales_lazy
#define SDL_GetRendererInfo ::kk::engine::sdl::SDL_GetRendererInfo_lazy
#define SDL_GetRendererOutputSize ::kk::engine::sdl::SDL_GetRendererOutputSize_lazy
#define SDL_GetTicks64 ::kk::engine::sdl::SDL_GetTicks64_lazy
#define SDL_GetWindowDisplayIndex ::kk::engine::sdl::SDL_GetWindowDisplayIndex_lazy
#define SDL_GetWindowSize ::kk::engine::sdl::SDL_GetWindowSize_lazy
#define SDL_HasColorKey ::kk::engine::sdl::SDL_HasColorKey_lazy
// SDL_Init and SDL_Quit are not listed, so subsystems are started and stopped through this
// function and SDL_QuitSubSystem. Using either of the absent names would require adding it in both
// places first.
#define SDL_InitSubSystem ::kk::engine::sdl::SDL_InitSubSystem_lazy
#define SDL_LockTexture ::kk::engine::sdl::SDL_LockTexture_lazy
#define SDL_OpenURL ::kk::engine::sdl::SDL_OpenURL_lazy
#define SDL_PollEvent ::kk::engine::sdl::SDL_PollEvent_lazy
#define SDL_QueryTexture ::kk::engine::sdl::SDL_QueryTexture_lazy
#define SDL_QuitSubSystem ::kk::engine::sdl::SDL_QuitSubSystem_lazy
// The stream reads the caller's memory without copying it, so the memory must outlive the stream.
// That also counts for a font opened from such a stream, which goes on reading from it while it is
// in use.
#define SDL_RWFromConstMem ::kk::engine::sdl::SDL_RWFromConstMem_lazy
#define SDL_RWFromFile ::kk::engine::sdl::SDL_RWFromFile_lazy
#define SDL_RWFromMem ::kk::engine::sdl::SDL_RWFromMem_lazy
#define SDL_RenderClear ::kk::engine::sdl::SDL_RenderClear_lazy
#define SDL_RenderCopy ::kk::engine::sdl::SDL_RenderCopy_lazy
#define SDL_RenderCopyEx ::kk::engine::sdl::SDL_RenderCopyEx_lazy
#define SDL_RenderCopyExF ::kk::engine::sdl::SDL_RenderCopyExF_lazy
#define SDL_RenderCopyF ::kk::engine::sdl::SDL_RenderCopyF_lazy
#define SDL_RenderDrawLinesF ::kk::engine::sdl::SDL_RenderDrawLinesF_lazy
#define SDL_RenderDrawRectF ::kk::engine::sdl::SDL_RenderDrawRectF_lazy
#define SDL_RenderDrawRectsF ::kk::engine::sdl::SDL_RenderDrawRectsF_lazy
#define SDL_RenderFillRectF ::kk::engine::sdl::SDL_RenderFillRectF_lazy
#define SDL_RenderFillRectsF ::kk::engine::sdl::SDL_RenderFillRectsF_lazy
// An SDL library older than the headers may lack a newer function like this one. That does not
// show at start-up: the first call finds no address, and resolve ends the program at that moment.
#define SDL_RenderGeometry ::kk::engine::sdl::SDL_RenderGeometry_lazy
#define SDL_RenderGetLogicalSize ::kk::engine::sdl::SDL_RenderGetLogicalSize_lazy
#define SDL_RenderPresent ::kk::engine::sdl::SDL_RenderPresent_lazy
// Reads back from the current render target, so when it is used for a picture of the frame it has
// to come before SDL_RenderPresent, after which the back buffer's content is no longer defined.
#define SDL_RenderReadPixels ::kk::engine::sdl::SDL_RenderReadPixels_lazy
#define SDL_RenderSetClipRect ::kk::engine::sdl::SDL_RenderSetClipRect_lazy
#define SDL_RenderSetLogicalSize ::kk::engine::sdl::SDL_RenderSetLogicalSize_lazy
#define SDL_SetHint ::kk::engine::sdl::SDL_SetHint_lazy
#define SDL_SetRenderDrawBlendMode ::kk::engine::sdl::SDL_SetRenderDrawBlendMode_lazy
#define SDL_SetRenderDrawColor ::kk::engine::sdl::SDL_SetRenderDrawColor_lazy
// Passing a null texture returns drawing to the default target. Like other renderer state it stays
// until changed, so code that draws into a texture has to restore the former target.
#define SDL_SetRenderTarget ::kk::engine::sdl::SDL_SetRenderTarget_lazy
#define SDL_SetTextureAlphaMod ::kk::engine::sdl::SDL_SetTextureAlphaMod_lazy
#define SDL_SetTextureBlendMode ::kk::engine::sdl::SDL_SetTextureBlendMode_lazy
#define SDL_SetTextureColorMod ::kk::engine::sdl::SDL_SetTextureColorMod_lazy
#define SDL_SetWindowFullscreen ::kk::engine::sdl::SDL_SetWindowFullscreen_lazy
// Ends what SDL_LockTexture began; the pixel pointer from the lock must not be used after it.
#define SDL_UnlockTexture ::kk::engine::sdl::SDL_UnlockTexture_lazy
#define SDL_UpdateTexture ::kk::engine::sdl::SDL_UpdateTexture_lazy
// SDL_BlitSurface is a macro for SDL_UpperBlit in SDL's own headers. Code that writes
// SDL_BlitSurface therefore arrives here after two expansions, and this is the name that has to be
// listed.
#define SDL_UpperBlit ::kk::engine::sdl::SDL_UpperBlit_lazy
#define SDL_WaitEventTimeout ::kk::engine::sdl::SDL_WaitEventTimeout_lazy
// Memory that SDL handed out goes back through SDL's own allocator. Plain free could belong to a
// different one.
#define SDL_free ::kk::engine::sdl::SDL_free_lazy
// From here the SDL names start over instead of continuing the alphabet. The order carries no
// meaning for the macros or for the list; only the presence of a name in both matters.
#define SDL_GetWindowPixelFormat ::kk::engine::sdl::SDL_GetWindowPixelFormat_lazy
#define SDL_RenderGetScale ::kk::engine::sdl::SDL_RenderGetScale_lazy
#define SDL_RenderGetViewport ::kk::engine::sdl::SDL_RenderGetViewport_lazy
#define SDL_RenderGetWindow ::kk::engine::sdl::SDL_RenderGetWindow_lazy
#define SDL_RenderSetScale ::kk::engine::sdl::SDL_RenderSetScale_lazy
#define SDL_RenderSetViewport ::kk::engine::sdl::SDL_RenderSetViewport_lazy
#define SDL_RenderTargetSupported ::kk::engine::sdl::SDL_RenderTargetSupported_lazy
#define SDL_SetTextureScaleMode ::kk::engine::sdl::SDL_SetTextureScaleMode_lazy
// The first call of any IMG_ function opens the image library, and load opens SDL before it if
// that has not happened. After that the IMG_ functions need just their own symbol lookups.
#define IMG_Init ::kk::engine::sdl::IMG_Init_lazy
#define IMG_Load ::kk::engine::sdl::IMG_Load_lazy
// Takes a renderer made by SDL and returns an SDL texture, so both libraries must work on the same
// copy of SDL. Opening them with global symbols, SDL first, provides for that.
#define IMG_LoadTexture ::kk::engine::sdl::IMG_LoadTexture_lazy
#define IMG_SavePNG ::kk::engine::sdl::IMG_SavePNG_lazy
// A font must be closed before the font library is shut down, and its stream must still be valid
// at that time.
#define TTF_CloseFont ::kk::engine::sdl::TTF_CloseFont_lazy
#define TTF_FontAscent ::kk::engine::sdl::TTF_FontAscent_lazy
#define TTF_FontHeight ::kk::engine::sdl::TTF_FontHeight_lazy
#define TTF_FontLineSkip ::kk::engine::sdl::TTF_FontLineSkip_lazy
#define TTF_GlyphIsProvided32 ::kk::engine::sdl::TTF_GlyphIsProvided32_lazy
#define TTF_GlyphMetrics32 ::kk::engine::sdl::TTF_GlyphMetrics32_lazy
// Has to succeed before a font is opened. Loading the library, which this call may cause, does not
// initialise it.
#define TTF_Init ::kk::engine::sdl::TTF_Init_lazy
#define TTF_OpenFont ::kk::engine::sdl::TTF_OpenFont_lazy
#define TTF_OpenFontIndex ::kk::engine::sdl::TTF_OpenFontIndex_lazy
#define TTF_OpenFontIndexRW ::kk::engine::sdl::TTF_OpenFontIndexRW_lazy
#define TTF_OpenFontRW ::kk::engine::sdl::TTF_OpenFontRW_lazy
#define TTF_RenderGlyph32_Blended ::kk::engine::sdl::TTF_RenderGlyph32_Blended_lazy
#define TTF_RenderUTF8_Blended ::kk::engine::sdl::TTF_RenderUTF8_Blended_lazy
#define TTF_RenderUTF8_Blended_Wrapped ::kk::engine::sdl::TTF_RenderUTF8_Blended_Wrapped_lazy
#define TTF_SetFontSize ::kk::engine::sdl::TTF_SetFontSize_lazy
#define TTF_SizeUTF8 ::kk::engine::sdl::TTF_SizeUTF8_lazy
// Even this question is a lazy call: asking whether fonts are initialised opens the font library,
// and ends the program if that fails.
#define TTF_WasInit ::kk::engine::sdl::TTF_WasInit_lazy
// The first Mix_ call loads the mixer and ends the program if it is absent. Code that can go on
// without sound has to ask load(Library::Mixer) first and make no Mix_ call when it returns false.
#define Mix_AllocateChannels ::kk::engine::sdl::Mix_AllocateChannels_lazy
// Clean-up calls are lazy too. Closing audio that was never opened would load the mixer just to
// shut it down, so a caller should remember whether it used sound.
#define Mix_CloseAudio ::kk::engine::sdl::Mix_CloseAudio_lazy
#define Mix_FadeInMusic ::kk::engine::sdl::Mix_FadeInMusic_lazy
#define Mix_FadeOutMusic ::kk::engine::sdl::Mix_FadeOutMusic_lazy
#define Mix_FreeChunk ::kk::engine::sdl::Mix_FreeChunk_lazy
// Music and chunks have separate release functions: what Mix_LoadMUS returned goes here, what
// Mix_LoadWAV or Mix_LoadWAV_RW returned goes to Mix_FreeChunk.
#define Mix_FreeMusic ::kk::engine::sdl::Mix_FreeMusic_lazy
#define Mix_HaltChannel ::kk::engine::sdl::Mix_HaltChannel_lazy
#define Mix_HaltMusic ::kk::engine::sdl::Mix_HaltMusic_lazy
#define Mix_Init ::kk::engine::sdl::Mix_Init_lazy
#define Mix_LoadMUS ::kk::engine::sdl::Mix_LoadMUS_lazy
#define Mix_LoadWAV ::kk::engine::sdl::Mix_LoadWAV_lazy
#define Mix_LoadWAV_RW ::kk::engine::sdl::Mix_LoadWAV_RW_lazy
// Opens the audio device, which is a separate step from opening the library; channels and music
// need both.
#define Mix_OpenAudio ::kk::engine::sdl::Mix_OpenAudio_lazy
#define Mix_Pause ::kk::engine::sdl::Mix_Pause_lazy
#define Mix_PauseMusic ::kk::engine::sdl::Mix_PauseMusic_lazy
#define Mix_PlayChannel ::kk::engine::sdl::Mix_PlayChannel_lazy
#define Mix_PlayChannelTimed ::kk::engine::sdl::Mix_PlayChannelTimed_lazy
// A query that loads the mixer like any other call, so polling it from the frame loop defeats late
// loading unless sound is already in use.
#define Mix_PlayingMusic ::kk::engine::sdl::Mix_PlayingMusic_lazy
#define Mix_Quit ::kk::engine::sdl::Mix_Quit_lazy
#define Mix_Resume ::kk::engine::sdl::Mix_Resume_lazy
#define Mix_ResumeMusic ::kk::engine::sdl::Mix_ResumeMusic_lazy
#define Mix_Volume ::kk::engine::sdl::Mix_Volume_lazy
// The macros are not undone at the end, so they hold for the rest of each source file. An SDL
// header that declares a listed function must therefore be included above them, as the four at the
// top are; included for the first time later, its declarations would be rewritten and fail to
// compile. Their include guards make a repeated include harmless.
#define Mix_VolumeMusic ::kk::engine::sdl::Mix_VolumeMusic_lazy
