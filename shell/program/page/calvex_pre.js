// Before the game starts: the options from the page's address, data.xq
// fetched into the page's file system, and the player's files in IndexedDB.
// The game reads and writes its files under /profile as on the desktop;
// each file it replaces is synced to IndexedDB at once. Where the browser
// refuses the storage (a private window), the files last until the page is
// closed, and a note on the page says so.
var Module = typeof Module !== "undefined" ? Module : {};

Module.arguments = (function () {
  const options = ["--data", "/data.xq"];
  const language = new URLSearchParams(window.location.search).get("lang");
  if (language) {
    options.push("--lang", language);
  }
  return options;
})();

Module.canvas = document.getElementById("canvas");

Module.calvexStorage = { kept: true, syncing: false, again: false };

function calvexStorageRefused(error) {
  Module.calvexStorage.kept = false;
  const note = document.getElementById("storage-note");
  if (note) {
    note.textContent =
      "这个浏览器不允许网页保存数据：记录和设置在关闭网页后不会保留。 " +
      "This browser refuses the page storage: records and settings last only until the page is closed.";
    note.hidden = false;
  }
  console.warn("calvex: no storage for the player's files: " + error);
}

// One sync at a time; a write during a sync is synced after it.
function calvexSyncProfile() {
  const storage = Module.calvexStorage;
  if (!storage.kept) {
    return;
  }
  if (storage.syncing) {
    storage.again = true;
    return;
  }
  storage.syncing = true;
  FS.syncfs(false, function (error) {
    storage.syncing = false;
    if (error) {
      calvexStorageRefused(error);
      return;
    }
    window.calvexSyncs = (window.calvexSyncs || 0) + 1;
    if (storage.again) {
      storage.again = false;
      calvexSyncProfile();
    }
  });
}

// Whether the browser lets the page keep a database: IDBFS itself ends the
// program where IndexedDB is missing, and a refusing browser says so only
// when a database is opened.
function calvexProbeStorage(done) {
  let request;
  try {
    request = window.indexedDB.open("calvex-storage-probe");
  } catch (error) {
    done(error);
    return;
  }
  request.onsuccess = function () {
    request.result.close();
    done(null);
  };
  request.onerror = function () {
    done(request.error || "the database was not opened");
  };
}

function calvexSyncOnEachWrite() {
  // Every file of the player's is written whole beside its name and then
  // renamed over it: each such rename is a write to keep.
  const rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (to.startsWith("/profile/")) {
      calvexSyncProfile();
    }
  };
}

function calvexMountProfile() {
  addRunDependency("calvex-profile");
  FS.mkdir("/profile");
  ENV.XDG_CONFIG_HOME = "/profile/config";
  ENV.XDG_DATA_HOME = "/profile/data";
  calvexProbeStorage(function (refusal) {
    if (refusal) {
      calvexStorageRefused(refusal);
      removeRunDependency("calvex-profile");
      return;
    }
    FS.mount(IDBFS, {}, "/profile");
    FS.syncfs(true, function (error) {
      if (error) {
        calvexStorageRefused(error);
      }
      calvexSyncOnEachWrite();
      removeRunDependency("calvex-profile");
    });
  });
}

// A data.xq that cannot be fetched is left out: the game then says that it
// has no usable data, as the desktop game does.
function calvexFetchData() {
  addRunDependency("calvex-data");
  fetch("data.xq")
    .then(function (response) {
      return response.ok ? response.arrayBuffer() : null;
    })
    .then(function (bytes) {
      if (bytes) {
        FS.writeFile("/data.xq", new Uint8Array(bytes));
      }
    })
    .catch(function (error) {
      console.warn("calvex: data.xq could not be fetched: " + error);
    })
    .finally(function () {
      removeRunDependency("calvex-data");
    });
}

Module.preRun = (Module.preRun || []).concat([calvexMountProfile, calvexFetchData]);
