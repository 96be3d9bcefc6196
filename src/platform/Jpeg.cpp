#include "platform/Jpeg.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace tovarin {

namespace {

constexpr J_COLOR_SPACE PIXEL_ORDER =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

/// One run of the library, which answers an error by ending the program unless it is given a place to jump
/// to.
struct Compression {
    jpeg_compress_struct job{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};
    unsigned char* bytes = nullptr;
    unsigned long size = 0;

    ~Compression() {
        jpeg_destroy_compress(&job);
        std::free(bytes);
    }

    bool run(const Canvas& picture, int quality) {
        job.client_data = this;
        job.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr failed) {
            std::longjmp(static_cast<Compression*>(failed->client_data)->escape, 1);
        };
        if (setjmp(escape))
            return false;

        jpeg_create_compress(&job);
        jpeg_mem_dest(&job, &bytes, &size);
        job.image_width = picture.size.width;
        job.image_height = picture.size.height;
        job.input_components = sizeof(Pixel);
        job.in_color_space = PIXEL_ORDER;
        jpeg_set_defaults(&job);
        jpeg_set_quality(&job, quality, TRUE);
        jpeg_start_compress(&job, TRUE);
        while (job.next_scanline < job.image_height) {
            auto* row = reinterpret_cast<JSAMPROW>(picture.row(static_cast<int>(job.next_scanline)));
            jpeg_write_scanlines(&job, &row, 1);
        }
        jpeg_finish_compress(&job);
        return true;
    }
};

} // namespace

std::vector<std::uint8_t> encodeJpeg(const Canvas& picture, int quality) {
    Compression compression;
    if (!compression.run(picture, quality))
        return {};
    return {compression.bytes, compression.bytes + compression.size};
}

} // namespace tovarin
