// CHostPath: the one place where a path as the game writes it ("gfx\FX\water.fx",
// "gfx//fx//water.fx", "history\Provinces\") becomes a path on this host, and where
// folders are listed.
//
// Promises:
// - '\' and '/' both separate, and doubled separators collapse; a trailing separator stays;
// - each component is matched against what is on disc: the component as written when it
//   exists, else the first name of its folder's listing that equals it without regard to
//   the case of A-Z; from the first component that matches nothing on, the rest is kept as
//   written (a file or folder about to be made);
// - listings are sorted: A-Z folded to a-z and bytes compared unsigned, exact byte order
//   breaking ties; so every machine walks the same names in the same order;
// - listings are cached per folder and read again when the folder has changed;
// - the game folder is read-only: a relative path written goes below the user folder, a
//   relative path read is looked for in the user folder first, then in the game folder;
//   absolute paths are used as they are;
// - the user folder is QEV_USER_DIR when set, else $XDG_DATA_HOME/qev (an absolute
//   XDG_DATA_HOME only), else ~/.local/share/qev; it is read from the environment at every
//   call, so a test can point it at a temporary folder.
// All operations may be called from any thread.
#pragma once

#include <vector>

#include "foundation/string.h"

class CHostPath
{
public:
    // Separators and case as above; a relative path stays relative to the current folder.
    static CString ToHost(const CString& sPath);
    // Where a read of the path looks: the user folder's copy when it exists, else the
    // game folder's.
    static CString ForReading(const CString& sPath);
    // Where a write of the path goes.
    static CString ForWriting(const CString& sPath);

    static CString GetUserFolder();
    // The folder that relative data paths start from; empty (the default) means the
    // current folder.
    static CString GetGameFolder();
    static void SetGameFolder(const CString& sFolder);

    // Bare names of the entries of a host folder, sorted; folders (without "." and "..")
    // when bFolders is set, else everything else. Empty when the folder cannot be read.
    static std::vector<CString> List(const CString& sHostFolder, bool bFolders);
    // As List, for a folder as the game writes it: the names of the user folder's copy
    // and of the game folder's, merged and sorted, each name once.
    static std::vector<CString> ListForReading(const CString& sPath, bool bFolders);
    // The listing order.
    static bool ListingLess(const CString& sLeft, const CString& sRight);
    // The name ends in the suffix, without regard to the case of A-Z, as names on disc are
    // matched ("X.TXT" is a ".txt" file).
    static bool HasSuffix(const CString& sName, const CString& sSuffix);
    // The folder and the name as the game writes paths, with one '\' between them however
    // many separators the two bring to the seam.
    static CString Join(const CString& sFolder, const CString& sName);

    // Makes every folder of a host path except its last component; folders that exist
    // already are fine, failures are not reported.
    static void CreateFolders(const CString& sHostPath);
    static bool Exists(const CString& sHostPath);
    static bool IsFolder(const CString& sHostPath);
    static bool IsAbsolute(const CString& sPath);

    // Forgets every cached listing.
    static void ClearCache();
};
