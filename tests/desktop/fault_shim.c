/* Faults put into a program's file calls, for the tests that run the
 * sample-data generator with LD_PRELOAD naming this library:
 *   FAULT_SIGNAL_AT_RENAME=N:SIG  the N-th renameat (counting from 1) first
 *                                 raises signal SIG, while the file to be
 *                                 renamed is written and not yet in place;
 *   FAULT_UNLINK_PREFIX=P         unlinkat of a file whose name starts
 *                                 with P fails with EACCES, as a removal
 *                                 the system refuses;
 *   FAULT_FLOCK_ERRNO=E           flock fails with errno E, as on a file
 *                                 system that has no locks (ENOLCK).
 * Everything else goes to the C library's own calls. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>

static long signal_at;
static int signal_number;
static const char* unlink_prefix;
static int flock_errno;

__attribute__((constructor)) static void read_faults(void) {
    const char* at = getenv("FAULT_SIGNAL_AT_RENAME");
    if (at) {
        char* colon = NULL;
        signal_at = strtol(at, &colon, 10);
        if (colon && *colon == ':') signal_number = atoi(colon + 1);
    }
    unlink_prefix = getenv("FAULT_UNLINK_PREFIX");
    const char* flock_error = getenv("FAULT_FLOCK_ERRNO");
    if (flock_error) flock_errno = atoi(flock_error);
}

int renameat(int old_dir, const char* old_path, int new_dir, const char* new_path) {
    static int (*real)(int, const char*, int, const char*);
    static long calls;
    if (!real) real = (int (*)(int, const char*, int, const char*))dlsym(RTLD_NEXT, "renameat");
    if (signal_number > 0 && ++calls == signal_at) raise(signal_number);
    return real(old_dir, old_path, new_dir, new_path);
}

int unlinkat(int dir, const char* path, int flags) {
    static int (*real)(int, const char*, int);
    if (!real) real = (int (*)(int, const char*, int))dlsym(RTLD_NEXT, "unlinkat");
    if (unlink_prefix && !(flags & AT_REMOVEDIR)) {
        const char* slash = strrchr(path, '/');
        const char* name = slash ? slash + 1 : path;
        if (strncmp(name, unlink_prefix, strlen(unlink_prefix)) == 0) {
            errno = EACCES;
            return -1;
        }
    }
    return real(dir, path, flags);
}

int flock(int fd, int operation) {
    static int (*real)(int, int);
    if (!real) real = (int (*)(int, int))dlsym(RTLD_NEXT, "flock");
    if (flock_errno > 0) {
        errno = flock_errno;
        return -1;
    }
    return real(fd, operation);
}
