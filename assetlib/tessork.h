/*
 * tessork.h: the public interface of the Tessork library, usable from C and C++.
 *
 * Tessork computes MD5 digests of files, packs loose files into a sealed XQ
 * archive, verifies such an archive and hands back single entries by name, and
 * turns encoded pictures into arrays of 24-bit RGB pixels.
 *
 * Example: read a picture out of an archive (this block is compiled by the tests).
 *
 *     #include "tessork.h"
 *
 *     // Fills picture from the BMP entry entryName of the archive at archivePath.
 *     // Returns 1 on success; the caller then releases it with Free24BMP.
 *     int loadPicture(const char* archivePath, const char* entryName, Image24* picture) {
 *         Blob encoded;
 *         if (ReadXQ(archivePath, entryName, &encoded) != TESSORK_XQ_FOUND) {
 *             return 0;
 *         }
 *         int decoded = BMP24bitXQ(&encoded, picture) == TESSORK_BMP_DONE;
 *         FreeXQ(&encoded);
 *         return decoded;
 *     }
 *
 * End of example.
 *
 * Threads: the library takes no locks. Its one piece of shared state is the
 * digest text that MDFile and MDFileH return (see MDFile), which MDFile,
 * MDFileH, ReadXQ and PackXQ overwrite: while a caller reads that text, none
 * of these four may run on another thread. Apart from that text, ReadXQ,
 * FreeXQ, OpenXQ, ReadXQEntry, CloseXQ (each handle closed once, after its
 * last read), BMP24bitXQ, JPEG24bitXQ, JPEG24bitCappedXQ and Free24BMP may be
 * called from several threads at once, on the same or on different files and
 * data; nothing inside the library reads the digest text back. Every other
 * function is to be called from one thread at a time.
 *
 * Ownership: the records Blob and Image24 belong to the caller; the memory the
 * library hangs into them (Blob.data, Image24.pixels) is the library's and is
 * released only through FreeXQ and Free24BMP, once each. No C++ exception
 * leaves the library.
 *
 * Paths are narrow, zero-terminated strings handed to the file system as they
 * are. Only regular files are read (on Windows, files on a disk): a FIFO, a
 * device or a folder counts as a file that cannot be opened and is refused at
 * once, without waiting for a writer.
 */
#ifndef TESSORK_H
#define TESSORK_H

#include <stdint.h>

/* The exports. On Windows Tessork.dll exports them (its module definition
 * file Tessork.def names them) and a program imports them from it through an
 * import library: libtessork.dll.a for MinGW, Tessork.lib for MSVC's linker.
 * On Linux the library hides everything else. */
#if defined(_WIN32) && defined(TESSORK_BUILDING_LIBRARY)
#define TESSORK_API __declspec(dllexport)
#elif defined(_WIN32)
#define TESSORK_API __declspec(dllimport)
#elif defined(TESSORK_BUILDING_LIBRARY)
#define TESSORK_API __attribute__((visibility("default")))
#else
#define TESSORK_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A run of bytes: an archive entry from ReadXQ, or an encoded picture. */
typedef struct Blob {
    unsigned char* data; /* size bytes; from ReadXQ, allocated by the library */
    uint32_t size;
} Blob;

/* A decoded picture: width x height pixels of 3 bytes each, red, green, blue,
 * rows back to back with nothing between them, the bottom row first. */
typedef struct Image24 {
    int32_t pixelOffset; /* BMP: offset of the pixel array in the data; JPEG: 0 */
    int32_t width;
    int32_t height;
    int32_t aux1;          /* BMP: horizontal pixels per metre; JPEG: the height */
    int32_t aux2;          /* BMP: vertical pixels per metre; JPEG: the width */
    unsigned char* pixels; /* width * height * 3 bytes, allocated by the library */
} Image24;

/* ---- Digests -------------------------------------------------------------- */

/* The two texts the digest functions answer instead of a digest. A digest is
 * always exactly 32 characters of "0123456789abcdef"; compare by content. */
#define TESSORK_OPEN_ERROR "Open Error"
#define TESSORK_HEAD_SET_ERROR "Head Set Error"

/* MDFile: the MD5 digest (RFC 1321) of the whole file at path, as 32
 * lower-case hexadecimal characters.
 *
 * Returns the address of the library's one digest text: 33 bytes, the 32
 * characters and a zero. It is the same address on every call, is never to be
 * freed or written, and is overwritten by the next digest the library computes
 * (MDFile, MDFileH, ReadXQ and PackXQ all compute one): copy it to keep it.
 * Returns TESSORK_OPEN_ERROR (a read-only string) when the file cannot be
 * opened or a read fails before its end; the digest text then keeps what it
 * held. An empty file gives the digest of no data. */
TESSORK_API const char* MDFile(const char* path);

/* MDFileH: as MDFile, but digests only what follows the first headerLength
 * bytes of the file. headerLength 0 gives the same result as MDFile.
 * Returns TESSORK_HEAD_SET_ERROR when the file is shorter than headerLength
 * bytes, TESSORK_OPEN_ERROR as MDFile does. A file of exactly headerLength
 * bytes gives the digest of no data. */
TESSORK_API const char* MDFileH(const char* path, uint32_t headerLength);

/* ---- Reading archives ----------------------------------------------------- */

enum {
    TESSORK_XQ_FOUND = 1,          /* the entry was found; out is filled */
    TESSORK_XQ_INVALID = 0,        /* not a valid archive (see ReadXQ) */
    TESSORK_XQ_NO_SUCH_ENTRY = -1, /* a valid archive without that entry */
    TESSORK_XQ_CHANGED = -2        /* ReadXQEntry: the archive's file has
                                      changed since OpenXQ verified it */
};

/* ReadXQ: verifies the XQ archive at archivePath against the digest sealed in
 * its header and hands back the first entry whose name equals entryName byte
 * for byte (case matters; a prefix is no match).
 *
 * Results:
 *   TESSORK_XQ_FOUND          out->data holds out->size bytes, the entry
 *                             exactly as packed; release it with FreeXQ.
 *   TESSORK_XQ_INVALID        the file cannot be opened or read or is not a
 *                             regular file, is not an XQ archive, its seal does
 *                             not match, its directory does not fit the file (a
 *                             count or a size that runs past the end, a name
 *                             that is empty, longer than 32 bytes or holds a
 *                             zero byte, offsets past 32 bits, bytes after the
 *                             last entry; such a file is refused before it is
 *                             digested), the memory for the entry cannot be
 *                             allocated, or an argument is null.
 *   TESSORK_XQ_NO_SUCH_ENTRY  the archive is valid but holds no such entry.
 * On any result but TESSORK_XQ_FOUND, out is untouched and nothing stays
 * allocated. Every call verifies the whole archive afresh in one pass over the
 * file, and the entry handed out holds exactly the bytes that pass checked,
 * even when the file is rewritten meanwhile. A call that digests the archive
 * overwrites the digest text of MDFile. */
TESSORK_API int ReadXQ(const char* archivePath, const char* entryName, Blob* out);

/* FreeXQ: releases blob->data, which ReadXQ or ReadXQEntry allocated. The
 * fields of blob are left as they were. Call it once for each Blob that
 * ReadXQ or ReadXQEntry filled. */
TESSORK_API void FreeXQ(Blob* blob);

/* An archive verified once and kept, to read many entries from it. */
typedef struct XQArchive XQArchive;

/* OpenXQ: reads and verifies the XQ archive at archivePath in one pass, as
 * ReadXQ does, and keeps it, to read many entries from it. An archive of up
 * to 64 MiB is kept in memory, every entry (about the length of the file),
 * and its file is never read again. A longer one is kept in under 100 KiB:
 * the pass goes through a block of its own, notes a digest of every entry
 * and keeps the file open (on Windows shared for reading, writing and
 * deletion, so others may still read it); ReadXQEntry reads the entry from
 * the file again. No memory for entries is taken before the seal matched.
 * Returns NULL when ReadXQ would answer TESSORK_XQ_INVALID for it, or when
 * the memory cannot be allocated. Does not touch the digest text of MDFile.
 * Close the handle with CloseXQ. */
TESSORK_API XQArchive* OpenXQ(const char* archivePath);

/* ReadXQEntry: hands out the first entry of archive whose name equals
 * entryName byte for byte, as ReadXQ does, from what OpenXQ verified: the
 * bytes handed out are always those the seal was checked over.
 * Returns TESSORK_XQ_FOUND with out filled as ReadXQ fills it (release it
 * with FreeXQ; it outlives the handle), TESSORK_XQ_NO_SUCH_ENTRY, or
 * TESSORK_XQ_INVALID when an argument is null, the memory for the entry
 * cannot be allocated, or the file of an archive longer than 64 MiB can no
 * longer be read. Such an archive's entry is read from its file and digested
 * afresh: TESSORK_XQ_CHANGED when the file no longer holds it as OpenXQ read
 * it (rewritten or cut short since; a new handle of the file verifies it
 * anew). An archive kept in memory hands out what it kept, however its file
 * has changed. On any result but TESSORK_XQ_FOUND, out is untouched.
 * One handle may be read from several threads at once. */
TESSORK_API int ReadXQEntry(const XQArchive* archive, const char* entryName, Blob* out);

/* CloseXQ: releases archive and everything it kept, and closes its file if
 * it kept one open; NULL is allowed. Call it once per handle, when no
 * ReadXQEntry on it runs any more. */
TESSORK_API void CloseXQ(XQArchive* archive);

/* ---- Pictures ------------------------------------------------------------- */

enum {
    TESSORK_BMP_DONE = 1,
    TESSORK_BMP_NOT_BMP = -1,      /* the data does not start with "BM" */
    TESSORK_BMP_NOT_24_BIT = -2,   /* not 24 bits per pixel */
    TESSORK_BMP_COMPRESSED = -3,   /* a compression other than none */
    TESSORK_BMP_MALFORMED = -4,    /* data too short for the header or the pixel
                                      array, or dimensions out of range */
    TESSORK_BMP_OUT_OF_MEMORY = -5 /* the pixels cannot be allocated */
};

/* BMP24bitXQ: decodes an uncompressed 24-bit BMP file image held in
 * encoded->data (encoded->size bytes) into image.
 *
 * The tests run in this order: "BM" signature (TESSORK_BMP_NOT_BMP), 24 bits
 * per pixel (TESSORK_BMP_NOT_24_BIT), no compression (TESSORK_BMP_COMPRESSED),
 * then the sizes (TESSORK_BMP_MALFORMED): the data must hold the 54-byte
 * header and every row the header announces, the pixel offset must point past
 * both headers (the 14-byte file header and the info header, whose length it
 * gives, at least 40 bytes), the width must not be negative,
 * the height not INT32_MIN, and width * height * 3 must not exceed INT32_MAX.
 * Data of fewer than 2 bytes and null arguments are TESSORK_BMP_MALFORMED
 * too. Rows are read with their 4-byte alignment. A top-down BMP (negative
 * height) comes out like any other: bottom row first, with a positive height.
 *
 * On TESSORK_BMP_DONE, image holds the header's pixel offset, width, height
 * and resolutions (aux1 horizontal, aux2 vertical) and pixels of
 * width * height * 3 bytes (a releasable block even when that is 0); release
 * them with Free24BMP. On any other result image is untouched. */
TESSORK_API int BMP24bitXQ(const Blob* encoded, Image24* image);

/* JPEG24bitXQ: decodes the picture held in encoded->data (encoded->size
 * bytes) into image: any JPEG (baseline or progressive, greyscale, colour or
 * CMYK, any subsampling), any PNG, the first frame of a GIF, or a BMP that
 * BMP24bitXQ reads. Alpha and colour profiles are not applied. Always
 * returns 1. pixels holds width * height pixels, bottom row first; pixelOffset
 * is 0, aux1 the height and aux2 the width. Data that does not decode, a
 * picture whose pixels would take more than 1 GiB, and on Linux a JPEG of
 * more than 100 scans (encoders write a few dozen at most, and each scan
 * costs a pass over the whole picture) give width, height, aux1 and aux2 all
 * 0 and an empty but releasable pixels block: test width * height before
 * using the pixels. Release the pixels with Free24BMP.
 * image NULL: nothing is done. On Windows the pictures read are those GDI+
 * reads (JPEG, PNG, GIF, BMP, TIFF and more), with the same results. */
TESSORK_API int JPEG24bitXQ(const Blob* encoded, Image24* image);

/* JPEG24bitCappedXQ: as JPEG24bitXQ, for a caller that needs pictures of a
 * bounded size: a picture wider or higher than maxSide pixels, or of more
 * than maxPixels pixels (width * height), is refused as data that does not
 * decode is (width and height 0, an empty but releasable pixels block), and
 * it is refused from its header, before its pixels are allocated or decoded.
 * The 1 GiB limit of JPEG24bitXQ applies as well. A maxSide of 0 or less, or
 * a maxPixels of 0, refuses every picture. Always returns 1. */
TESSORK_API int JPEG24bitCappedXQ(const Blob* encoded, Image24* image, int32_t maxSide,
                                  uint32_t maxPixels);

/* Free24BMP: releases image->pixels, which BMP24bitXQ, JPEG24bitXQ or
 * JPEG24bitCappedXQ allocated. The fields of image are left as they were.
 * Call it once for each Image24 that a decoder filled. */
TESSORK_API void Free24BMP(Image24* image);

/* ---- About box ------------------------------------------------------------ */

/* Tessork: shows the library's modal about box (caption, three lines, one OK
 * button) and returns once it is closed: 1 when it was shown and closed.
 * Returns 0 at once when no display is available or the box cannot be shown. */
TESSORK_API int Tessork(void);

/* nTessork: an exported integer, zero, that nothing in the library reads or
 * writes. */
TESSORK_API extern int32_t nTessork;

/* ---- Packing archives ----------------------------------------------------- */

enum {
    TESSORK_PACK_DONE = 1,
    TESSORK_PACK_INPUT_ERROR = 0,         /* an input cannot be opened or read, or
                                             changed while it was read */
    TESSORK_PACK_COUNT_OUT_OF_RANGE = -3, /* count negative or above 255 */
    TESSORK_PACK_OUTPUT_ERROR = -4,       /* outPath cannot be created or
                                             completely written */
    TESSORK_PACK_DOES_NOT_FIT = -5,       /* a name longer than 32 bytes, an input
                                             of 4 GiB or more, offsets past 32 bits */
    TESSORK_PACK_UNSAFE_NAME = -6,        /* PackFilesXQ: a name that is no plain
                                             relative path (see PackFilesXQ) */
    TESSORK_PACK_DUPLICATE_NAME = -7      /* PackFilesXQ: a name given twice */
};

/* The packers write the new file beside outPath and rename it over outPath
 * only when it is complete and flushed to disk. On any result but
 * TESSORK_PACK_DONE, outPath is exactly as it was before the call and no
 * temporary file remains. On Linux the new file has no name until then
 * (O_TMPFILE, where the file system has it), so not even a killed process
 * leaves one; elsewhere it is "outPath.tessork-PID-N", and the next pack into
 * the same folder removes such files of processes that have ended. On Linux
 * a replaced file keeps its permissions, and an outPath that is a symbolic
 * link is followed: the file it leads to is replaced, the link stays.
 *
 * An input that changes while it is read, so that what was read might be a
 * mix of two versions, gives TESSORK_PACK_INPUT_ERROR: its length and times
 * (on Linux the times of the last change of its contents and of its inode,
 * to the nanosecond; on Windows its last-write time) are compared before and
 * after the read. A change within the same tick of the file system's clock
 * as the write before the read began cannot be seen this way. */

/* PackMOXI: writes to outPath the bundle of the first count files named in
 * nameList, file names joined by "|" (a list with k separators names k + 1
 * files; missing names are empty and cannot be opened). Each name is both the
 * path of the file to read and, byte for byte, the name of its entry. The
 * bundle is the part of an archive after its header: seal it with PackXQ.
 * Returns one of the TESSORK_PACK_ results; count is checked first, then the
 * names, then the inputs, then the output. */
TESSORK_API int PackMOXI(const char* outPath, const char* nameList, int32_t count);

/* PackXQ: writes to outPath the archive that seals the file inPath: the magic
 * "XQ", the sealed digest of inPath, then every byte of inPath unchanged (any
 * file can be sealed; only a bundle from PackMOXI makes a useful archive).
 * Returns TESSORK_PACK_DONE, TESSORK_PACK_INPUT_ERROR when inPath cannot be
 * opened or read or changes while it is read, or TESSORK_PACK_OUTPUT_ERROR.
 * Overwrites the digest text of MDFile with the digest of inPath. */
TESSORK_API int PackXQ(const char* outPath, const char* inPath);

/* PackFilesXQ: writes to outPath the sealed archive of the first count files
 * named in nameList, in one pass: what PackMOXI and then PackXQ of its bundle
 * would write, byte for byte, but with no bundle file in between; the seal is
 * computed while the archive is written. nameList and count follow PackMOXI's
 * rules, and so do the results and the order of the checks, with one more
 * check after the name lengths: every name must be one that "tessork extract"
 * writes, and each name may come once, since a reader finds only the first
 * entry of a name. A name that is absolute, holds a backslash, or has a "..",
 * "." or empty component gives TESSORK_PACK_UNSAFE_NAME, a name given again
 * TESSORK_PACK_DUPLICATE_NAME (an empty name is a file that cannot be opened,
 * as for PackMOXI). The digest text of MDFile is left alone. */
TESSORK_API int PackFilesXQ(const char* outPath, const char* nameList, int32_t count);

#ifdef __cplusplus
}
#endif

#endif /* TESSORK_H */
