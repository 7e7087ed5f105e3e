! Test tool: the Fortran run-time library's own output of edit lists, against which the report's
! field formatter is compared. Reads cases from standard input, each as
!   a line "R n" (n reals follow, one a line as 16 hexadecimal digits of their bits)
!        or "I n" (n integers follow, one a line),
!   a line holding the edit list,
!   the n values;
! and writes each case as one formatted WRITE of all its values, followed by a line "@@".
program fmt_oracle
  implicit none
  integer, parameter :: max_items = 100
  character(len=1) :: kind
  character(len=200) :: edit
  integer :: n, i, status
  integer(8) :: bits(max_items)
  real(8) :: x(max_items)
  integer(4) :: iv(max_items)

  do
    read(*, '(A1,1X,I6)', iostat=status) kind, n
    if (status /= 0) exit
    read(*, '(A)') edit
    if (kind == 'R') then
      do i = 1, n
        read(*, '(Z16)') bits(i)
        x(i) = transfer(bits(i), x(i))
      end do
      write(*, trim(edit)) (x(i), i = 1, n)
    else
      do i = 1, n
        read(*, *) iv(i)
      end do
      write(*, trim(edit)) (iv(i), i = 1, n)
    end if
    write(*, '(A)') '@@'
  end do
end program fmt_oracle
