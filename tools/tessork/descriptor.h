// A file descriptor closed when the object ends.
#pragma once

#include <unistd.h>

#include <utility>

// Sole owner of its descriptor; a negative value means it holds none, and nothing is closed then.
class Descriptor {
  public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // Swapping leaves the old descriptor with other, whose destructor closes it: at once for a
    // temporary, later for a named object.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }

  private:
    int descriptor_;
};
