/*
 * Implements GlContext over OSMesa, which draws into a width x height RGBA byte buffer that the
 * object owns. The constructor asks for a compatibility-profile context with 16-bit depth and
 * accumulation buffers, falls back to the older creation call, then makes the context current.
 * There is no window to show, so SwapBuffers and ReadPixels wait for GL to finish instead.
 */
#include "platform/osmesa/offscreen_context.h"

#include <GL/osmesa.h>

#include <string>

namespace qv {

OffscreenContext::OffscreenContext(int width, int height) : width_(width), height_(height) {
  // A size of zero or less throws before OSMesa is called.
  if (width <= 0 || height <= 0) {
    throw GlContextError("offscreen context size " + std::to_string(width) + "x" +
                         std::to_string(height) + " is not positive");
  }
  const int attribs[] = {OSMESA_FORMAT,
                         OSMESA_RGBA,
                         OSMESA_DEPTH_BITS,
                         16,
                         OSMESA_ACCUM_BITS,
                         16,
                         OSMESA_PROFILE,
                         OSMESA_COMPAT_PROFILE,
                         0};
  OSMesaContext ctx = OSMesaCreateContextAttribs(attribs, nullptr);
  // The fallback takes RGBA, 16 depth bits, no stencil, 16 accumulation bits and no shared
  // context.
  if (ctx == nullptr) ctx = OSMesaCreateContextExt(OSMESA_RGBA, 16, 0, 16, nullptr);
  if (ctx == nullptr) throw GlContextError("OSMesa could not make a context");
  context_ = ctx;
  // The buffer holds 4 bytes per pixel, so 640x480 gives 1,228,800 bytes. It must exist before
  // MakeCurrent, which hands OSMesa its data pointer.
  buffer_.assign(static_cast<std::size_t>(width) * height * 4, 0);
  if (!MakeCurrent()) {
    // The constructor throws, so the destructor will not run and the context is destroyed here.
    OSMesaDestroyContext(ctx);
    context_ = nullptr;
    throw GlContextError("OSMesa could not make the context current");
  }
}

OffscreenContext::~OffscreenContext() {
  if (context_ != nullptr) OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

bool OffscreenContext::MakeCurrent() {
  return OSMesaMakeCurrent(static_cast<OSMesaContext>(context_), buffer_.data(), GL_UNSIGNED_BYTE,
                           width_, height_) == GL_TRUE;
}

// With no front buffer, glFinish makes the buffer hold the result of every command issued.
void OffscreenContext::SwapBuffers() { glFinish(); }

RgbaImage OffscreenContext::ReadPixels() {
  glFinish();
  return ReadGlPicture(width_, height_);
}

}  // namespace qv
