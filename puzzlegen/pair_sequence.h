#pragma once
// A growable sequence of per-pair values that keeps up to four of them inside itself, so a
// puzzle of one to four pairs (all the window offers) needs no heap block; longer ones move to
// the heap.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>

template <typename T, std::size_t InlineCapacity = 4>
class PairSequence {
  // Elements are moved with memcpy and never destroyed one by one.
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  static_assert(InlineCapacity > 0);

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  PairSequence() = default;

  // `count` value-initialized elements.
  explicit PairSequence(size_type count) {
    reserve(count);
    std::uninitialized_value_construct_n(data(), count);
    size_ = static_cast<std::uint32_t>(count);
  }

  // A copy of the elements in [first, last).
  template <std::input_iterator Iterator>
  PairSequence(Iterator first, Iterator last) {
    if constexpr (std::forward_iterator<Iterator>) {
      const auto count = static_cast<size_type>(std::distance(first, last));
      reserve(count);
      std::uninitialized_copy(first, last, data());
      size_ = static_cast<std::uint32_t>(count);
    } else {
      for (; first != last; ++first) push_back(*first);
    }
  }

  PairSequence(std::initializer_list<T> values) : PairSequence(values.begin(), values.end()) {}

  PairSequence(const PairSequence& other) {
    if (other.isInline()) {
      storage_ = other.storage_;
      size_ = other.size_;
    } else {
      assign(other.begin(), other.end());
    }
  }

  // Takes over the other's heap block, or copies its inline elements; the other is left empty.
  PairSequence(PairSequence&& other) noexcept { takeFrom(other); }

  PairSequence& operator=(const PairSequence& other) {
    if (isInline() && other.isInline()) {
      storage_ = other.storage_;
      size_ = other.size_;
    } else if (this != &other) {
      assign(other.begin(), other.end());
    }
    return *this;
  }

  PairSequence& operator=(PairSequence&& other) noexcept {
    if (this != &other) {
      release();
      size_ = 0;
      takeFrom(other);
    }
    return *this;
  }

  PairSequence& operator=(std::initializer_list<T> values) {
    assign(values.begin(), values.end());
    return *this;
  }

  ~PairSequence() { release(); }

  // Replaces the elements with a copy of [first, last), reusing the storage when it is enough.
  template <std::forward_iterator Iterator>
  void assign(Iterator first, Iterator last) {
    const auto count = static_cast<size_type>(std::distance(first, last));
    size_ = 0;
    reserve(count);
    std::uninitialized_copy(first, last, data());
    size_ = static_cast<std::uint32_t>(count);
  }

  size_type size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_type capacity() const { return capacity_; }
  // True while the elements are kept inside the sequence rather than on the heap.
  bool isInline() const { return capacity_ == InlineCapacity; }

  T* data() { return isInline() ? storage_.items : storage_.heap; }
  const T* data() const { return isInline() ? storage_.items : storage_.heap; }

  T& operator[](size_type index) {
    assert(index < size_);
    return data()[index];
  }
  const T& operator[](size_type index) const {
    assert(index < size_);
    return data()[index];
  }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  T& back() { return (*this)[size_ - 1]; }
  const T& back() const { return (*this)[size_ - 1]; }

  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  reverse_iterator rbegin() { return reverse_iterator(end()); }
  reverse_iterator rend() { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

  // Makes room for `count` elements, keeping the present ones.
  void reserve(size_type count) {
    if (count <= capacity_) return;
    std::allocator<T> allocator;
    T* block = allocator.allocate(count);
    if (size_ > 0) std::memcpy(static_cast<void*>(block), data(), size_ * sizeof(T));
    release();  // keeps size_
    storage_.heap = block;
    capacity_ = static_cast<std::uint32_t>(count);
  }

  void push_back(const T& value) {
    if (size_ == capacity_) {
      const T copy = value;  // the value may live in the storage about to move
      reserve(2 * static_cast<size_type>(capacity_));
      ::new (static_cast<void*>(data() + size_)) T(copy);
    } else {
      ::new (static_cast<void*>(data() + size_)) T(value);
    }
    ++size_;
  }

  // Removes every element; the storage is kept.
  void clear() { size_ = 0; }

  friend bool operator==(const PairSequence& a, const PairSequence& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // The inline elements, or the heap block once more than InlineCapacity are needed.
  union Storage {
    Storage() : heap(nullptr) {}
    T items[InlineCapacity];
    T* heap;
  };

  // Frees the heap block, if any, and goes back to the inline storage; size_ is left as it is.
  void release() {
    if (!isInline()) std::allocator<T>().deallocate(storage_.heap, capacity_);
    capacity_ = InlineCapacity;
  }

  // Takes the other's storage as it is (inline elements or heap block) on an empty inline
  // sequence, and leaves the other empty and inline.
  void takeFrom(PairSequence& other) {
    storage_ = other.storage_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.size_ = 0;
    other.capacity_ = InlineCapacity;
  }

  Storage storage_;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = InlineCapacity;
};
